// The source page of the file and keyword index as a user drives it: a path typed and confirmed
// with Enter, the scan for linked pages switched by the page's check box, files and folders
// dropped in one batch with the drop option, and the delete buttons. Files are added on a worker,
// so each add is waited for; what the worker adds is what the core adds on its own.

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>
#include <memory>

#include "app/app_context.h"
#include "app/common/error_display.h"
#include "app/common/qt_text.h"
#include "app/common/settings_binding.h"
#include "app/common/source_page.h"
#include "app/common/widgets.h"
#include "app/keywordindex/keyword_index_wizard.h"
#include "gui_test_support.h"
#include "settings/index_run_options.h"
#include "ui/control_ids.h"

using namespace lexorim;
using namespace lexorim::app;
using lexorim::app::testing::Drop;
using lexorim::app::testing::WriteFile;

namespace {

QStringList Sources(const SourceList& list) {
    QStringList sources;
    for (const SourceRow& row : list.rows())
        sources << QFileInfo(ToQString(row.source)).fileName();
    return sources;
}

// Every column of every row, one line per row, so that a difference shows where it is.
QStringList Lines(const SourceList& list) {
    QStringList lines;
    for (const SourceRow& row : list.rows())
        lines << ToQString(SourceRowLine(row));
    return lines;
}

// A UTF-7 text by its signature that breaks UTF-7's rules: found, but not readable.
constexpr const char* kUnreadable = "+/v8\x80";

}  // namespace

class SourcePageTest : public QObject {
    Q_OBJECT

  private:
    std::unique_ptr<AppContext> context_;
    std::unique_ptr<QTemporaryDir> folder_;
    std::unique_ptr<SourcePage> page_;
    QStringList messages_;

    QString Path(const QString& name) const { return folder_->filePath(name); }
    void Build(const SourcePageNames& names, SourceList& list) {
        page_ = std::make_unique<SourcePage>(*context_, list, names);
        new SettingsBinding(context_->settings, "Tprog", page_.get());
        page_->resize(800, 500);
        page_->show();
        QVERIFY(QTest::qWaitForWindowExposed(page_.get()));
    }
    void TypeAndConfirm(const QString& path) {
        QLineEdit* box = page_->pathBox();
        box->setFocus();
        box->selectAll();
        QTest::keyClicks(box, path);
        QTest::keyClick(box, Qt::Key_Return);
    }
    // Waits until every add asked for has landed in the list.
    void WaitForAdds() { QTRY_VERIFY(!page_->isScanning()); }
    void AddTypedFile(const QString& path) {
        TypeAndConfirm(path);
        WaitForAdds();
    }
    // A start page linking `pages` pages in an order that is not the list's, some of them twice
    // (once with a fragment) and beside links to files that are not there.
    QString WriteSite(int pages) {
        QByteArray start = "<html><body>";
        for (int page = pages; page >= 1; --page) {
            const QByteArray number = QByteArray::number(page);
            WriteFile(Path(QStringLiteral("seite%1.html").arg(page)), "<p>" + number + "</p>");
            start += "<a href=\"seite" + number + ".html\">Seite " + number + "</a>\n";
            if (page % 7 == 0) {
                start += "<a href=\"seite" + number + ".html#oben\">Noch einmal</a>\n";
                start += "<a href=\"fehlt" + number + ".html\">Weg</a>\n";
            }
        }
        const QString path = Path(QStringLiteral("start.html"));
        WriteFile(path, start + "</body></html>");
        return path;
    }

  private slots:
    void init() {
        messages_.clear();
        SetMessageSink([this](MessageKind, const QString& text) { messages_ << text; });
        context_ = std::make_unique<AppContext>();
        folder_ = std::make_unique<QTemporaryDir>();
        QVERIFY(folder_->isValid());
        QVERIFY(QDir(folder_->path()).mkdir(QStringLiteral("sub")));
        WriteFile(Path("index.html"),
                  "<html><body><a href=\"a.html\">Erste Seite</a> <a href=\"sub/b.html\">Zweite"
                  "</a> <a href=\"missing.html\">weg</a></body></html>");
        WriteFile(Path("a.html"), "<p>Alpha</p>");
        WriteFile(Path("sub/b.html"), "<p>Beta</p>");
        WriteFile(Path("notes.txt"), "Gamma");
    }

    void cleanup() {
        page_.reset();
        context_.reset();
        folder_.reset();
        SetMessageSink({});
    }

    void enterAddsTheTypedFileAndScansItWhenTheBoxIsOn_data() {
        QTest::addColumn<bool>("scan");
        QTest::addColumn<QStringList>("sources");
        QTest::newRow("scan on") << true << QStringList{"a.html", "index.html", "b.html"};
        QTest::newRow("scan off") << false << QStringList{"index.html"};
    }
    void enterAddsTheTypedFileAndScansItWhenTheBoxIsOn() {
        QFETCH(bool, scan);
        QFETCH(QStringList, sources);
        Build(kFileIndexSourcePage, context_->fileIndex.sources());
        RequireChild<QCheckBox>(page_.get(), "la")->setChecked(scan);
        AddTypedFile(Path("index.html"));
        // Sorted by the name: "Erste Seite", "Index", "Zweite".
        QCOMPARE(Sources(context_->fileIndex.sources()), sources);
        QCOMPARE(page_->listView()->model()->rowCount(), sources.size());
    }

    void aPathThatNamesNoFileAddsNothing_data() {
        QTest::addColumn<QString>("typed");
        QTest::newRow("missing") << QStringLiteral("nothing.txt");
        QTest::newRow("folder") << QStringLiteral("sub");
        QTest::newRow("empty") << QString();
    }
    void aPathThatNamesNoFileAddsNothing() {
        QFETCH(QString, typed);
        Build(kKeywordIndexSourcePage, context_->keywordIndex.sources());
        TypeAndConfirm(typed.isEmpty() ? typed : Path(typed));
        QVERIFY(!page_->isScanning());
        QVERIFY(context_->keywordIndex.sources().empty());
    }

    void theKeywordPageScansWithItsOwnBox() {
        Build(kKeywordIndexSourcePage, context_->keywordIndex.sources());
        QVERIFY(RequireChild<QCheckBox>(page_.get(), "squdocsearch")->isChecked());
        AddTypedFile(Path("index.html"));
        QCOMPARE(context_->keywordIndex.sources().size(), size_t{3});
        QVERIFY(context_->fileIndex.sources().empty());
    }

    void droppedFilesAreOneBatchWithoutFoldersAndScannedOnlyByTheDropOption_data() {
        QTest::addColumn<bool>("scanDropped");
        QTest::addColumn<QStringList>("sources");
        QTest::newRow("drop option off") << false << QStringList{"index.html", "notes.txt"};
        QTest::newRow("drop option on")
            << true << QStringList{"a.html", "index.html", "notes.txt", "b.html"};
    }
    void droppedFilesAreOneBatchWithoutFoldersAndScannedOnlyByTheDropOption() {
        QFETCH(bool, scanDropped);
        QFETCH(QStringList, sources);
        context_->settings.Set(ui::tquhopt::dadweitere, scanDropped ? u"1" : u"0");
        Build(kFileIndexSourcePage, context_->fileIndex.sources());
        // The page's own scan box plays no part in drops.
        RequireChild<QCheckBox>(page_.get(), "la")->setChecked(!scanDropped);
        QSignalSpy changes(page_.get(), &SourcePage::listChanged);
        QVERIFY(Drop(page_->listView()->viewport(),
                     {QUrl::fromLocalFile(Path("index.html")), QUrl::fromLocalFile(Path("sub")),
                      QUrl::fromLocalFile(Path("notes.txt"))}));
        WaitForAdds();
        QCOMPARE(Sources(context_->fileIndex.sources()), sources);
        QCOMPARE(changes.count(), 1);
    }

    // The worker scans a copy of the list as it is, sort order and rows already there included;
    // the list it hands back is the one the core makes from the same list, row for row, and the
    // tag removal follows the scanned page.
    void aScanGivesTheCoresRowsInTheCoresOrder_data() {
        QTest::addColumn<bool>("linkedPageThere");
        QTest::addColumn<int>("sizeClicks");
        QTest::addColumn<bool>("skipDuplicates");
        QTest::newRow("empty list by name") << false << 0 << true;
        QTest::newRow("a linked page already there") << true << 0 << true;
        QTest::newRow("by size, descending") << true << 2 << true;
        QTest::newRow("duplicates kept") << true << 0 << false;
    }
    void aScanGivesTheCoresRowsInTheCoresOrder() {
        QFETCH(bool, linkedPageThere);
        QFETCH(int, sizeClicks);
        QFETCH(bool, skipDuplicates);
        const QString start = WriteSite(150);
        context_->settings.Set(ui::tquhopt::doppelteweg, skipDuplicates ? u"1" : u"0");
        context_->settings.Set(ui::tprog::htmlraus, u"0");
        SourceList& list = context_->fileIndex.sources();
        const SourceOptions options = MakeSourceOptions(context_->settings);
        if (linkedPageThere)
            AddSourceFile(list, ToText(Path("seite21.html")), options);
        for (int click = 0; click < sizeClicks; ++click)
            list.ClickHeader(SourceColumn::Size);
        SourceList expected = list;
        AddSourceFile(expected, ToText(start), options);
        ScanDocumentLinks(expected, ToText(start), options);

        Build(kFileIndexSourcePage, list);
        RequireChild<QCheckBox>(page_.get(), "la")->setChecked(true);
        QSignalSpy changes(page_.get(), &SourcePage::listChanged);
        TypeAndConfirm(start);
        QVERIFY(page_->isScanning());
        WaitForAdds();
        QCOMPARE(Lines(list), Lines(expected));
        QVERIFY(list.rows() == expected.rows());
        QCOMPARE(page_->listView()->model()->rowCount(), static_cast<int>(expected.size()));
        QCOMPARE(changes.count(), 1);
        QVERIFY(context_->settings.IsOn(ui::tprog::htmlraus));
        QVERIFY(messages_.isEmpty());
    }

    // A file that cannot be read is named in a message; its row and the rows before it stay, and
    // the rest of a dropped batch is still added, each failure with its own message.
    void aFileThatCannotBeReadIsNamedAndTheRowsBeforeItStay_data() {
        QTest::addColumn<bool>("dropped");
        QTest::addColumn<QStringList>("sources");
        QTest::addColumn<int>("failures");
        QTest::newRow("chosen") << false << QStringList{"kaputt.html"} << 1;
        QTest::newRow("dropped") << true << QStringList{"a.html",       "index.html", "kaputt.html",
                                                        "kaputt2.html", "notes.txt",  "b.html"}
                                 << 2;
    }
    void aFileThatCannotBeReadIsNamedAndTheRowsBeforeItStay() {
        QFETCH(bool, dropped);
        QFETCH(QStringList, sources);
        QFETCH(int, failures);
        WriteFile(Path("kaputt.html"), kUnreadable);
        WriteFile(Path("kaputt2.html"), kUnreadable);
        context_->settings.Set(ui::tquhopt::dadweitere, u"1");
        Build(kFileIndexSourcePage, context_->fileIndex.sources());
        RequireChild<QCheckBox>(page_.get(), "la")->setChecked(true);
        QSignalSpy finished(page_.get(), &SourcePage::scanFinished);
        if (dropped) {
            page_->AddDroppedFiles(
                {Path("index.html"), Path("kaputt.html"), Path("kaputt2.html"), Path("notes.txt")});
        } else {
            TypeAndConfirm(Path("kaputt.html"));
        }
        QVERIFY(finished.wait());
        QCOMPARE(finished.count(), 1);
        QCOMPARE(Sources(context_->fileIndex.sources()), sources);
        QCOMPARE(messages_.size(), failures);
        QVERIFY2(messages_.front().contains(Path("kaputt.html") + u'"'),
                 qPrintable(messages_.front()));
        if (failures > 1)
            QVERIFY2(messages_.back().contains(Path("kaputt2.html")), qPrintable(messages_.back()));
        QVERIFY(QApplication::overrideCursor() == nullptr);
    }

    // Adds asked for while one is under way wait their turn: each lands after the one before it,
    // so a page the first scan brought in keeps its link text and is not added again by the
    // second. The wait cursor shows until the last one is in.
    void addsInQuickSuccessionLandInTheirOrder() {
        Build(kFileIndexSourcePage, context_->fileIndex.sources());
        RequireChild<QCheckBox>(page_.get(), "la")->setChecked(true);
        QStringList landed;
        connect(page_.get(), &SourcePage::listChanged, page_.get(),
                [&] { landed << Sources(context_->fileIndex.sources()).join(u','); });
        QSignalSpy finished(page_.get(), &SourcePage::scanFinished);
        TypeAndConfirm(Path("index.html"));
        RequireChild<QCheckBox>(page_.get(), "la")->setChecked(false);
        TypeAndConfirm(Path("a.html"));
        QVERIFY(Drop(page_->listView()->viewport(), {QUrl::fromLocalFile(Path("notes.txt"))}));
        QVERIFY(page_->isScanning());
        QVERIFY(QApplication::overrideCursor() != nullptr);
        QCOMPARE(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
        QVERIFY(finished.wait());
        QCOMPARE(finished.count(), 1);
        QCOMPARE(landed, (QStringList{"a.html,index.html,b.html", "a.html,index.html,b.html",
                                      "a.html,index.html,notes.txt,b.html"}));
        QCOMPARE(ToQString(context_->fileIndex.sources().rows().front().name),
                 QStringLiteral("Erste Seite"));
        QVERIFY(QApplication::overrideCursor() == nullptr);
    }

    // While files are being added the list is about to be replaced: the page's buttons and the
    // list's own edits leave it alone, the wizard neither runs nor empties it, and the copy that
    // comes back is complete; then the run starts as usual.
    void nothingRunsOrChangesTheListWhileFilesAreAdded() {
        QWidget window;
        window.setObjectName(QStringLiteral("Tprog"));
        auto* wizard = new KeywordIndexWizard(*context_, &window);
        new SettingsBinding(context_->settings, "Tprog", &window);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        SourcePage* page = wizard->sourcePage();
        SourceList& list = context_->keywordIndex.sources();
        AddSourceFile(list, ToText(Path("notes.txt")), MakeSourceOptions(context_->settings));
        page->Refresh();
        QSignalSpy finished(page, &SourcePage::scanFinished);

        page->AddChosenFile(Path("index.html"));
        QVERIFY(page->isScanning());
        const SortState sort = list.sortState();
        wizard->StartCreate();
        QVERIFY(!wizard->isRunning());
        QCOMPARE(wizard->currentPage(), KeywordIndexWizard::ts1);
        wizard->Clear();
        for (const char* button : {"squdeleteraw", "sqdeleteall", "squerweitert"})
            QVERIFY2(!RequireChild<QPushButton>(page, button)->isEnabled(), button);
        SourceListView* view = page->listView();
        view->selectAll();
        view->DeleteSelectedRows();
        view->DeleteAllRows();
        emit view->header()->sectionClicked(static_cast<int>(SourceColumn::Size));
        QVERIFY(!view->model()->setData(view->model()->index(0, 0), QStringLiteral("Neu")));
        QCOMPARE(list.size(), size_t{1});
        QVERIFY(list.sortState().column == sort.column);

        QVERIFY(finished.wait());
        QCOMPARE(Sources(list), (QStringList{"a.html", "index.html", "notes.txt", "b.html"}));
        for (const char* button : {"squdeleteraw", "sqdeleteall", "squerweitert"})
            QVERIFY2(RequireChild<QPushButton>(page, button)->isEnabled(), button);
        QSignalSpy ran(wizard, &WizardBase::runFinished);
        wizard->StartCreate();
        QVERIFY(wizard->isRunning());
        QVERIFY(ran.wait(30000));
        QVERIFY(ran.front().front().toBool());
    }

    // A page closed while its files are read waits for the worker and leaves the list alone.
    void closingThePageDuringAnAddWaitsForIt() {
        WriteSite(300);
        Build(kFileIndexSourcePage, context_->fileIndex.sources());
        RequireChild<QCheckBox>(page_.get(), "la")->setChecked(true);
        TypeAndConfirm(Path("start.html"));
        TypeAndConfirm(Path("notes.txt"));
        QVERIFY(page_->isScanning());
        page_.reset();
        QTest::qWait(20);
        QVERIFY(context_->fileIndex.sources().empty());
        QVERIFY(QApplication::overrideCursor() == nullptr);
    }

    void aFolderAloneAddsNothing() {
        Build(kFileIndexSourcePage, context_->fileIndex.sources());
        Drop(page_->listView()->viewport(), {QUrl::fromLocalFile(Path("sub"))});
        QVERIFY(!page_->isScanning());
        QVERIFY(context_->fileIndex.sources().empty());
    }

    void deleteButtonsRemoveTheSelectedRowsOrAll() {
        Build(kKeywordIndexSourcePage, context_->keywordIndex.sources());
        AddTypedFile(Path("index.html"));
        QCOMPARE(context_->keywordIndex.sources().size(), size_t{3});
        SourceListView* view = page_->listView();
        view->selectionModel()->select(view->model()->index(0, 0),
                                       QItemSelectionModel::Select | QItemSelectionModel::Rows);
        QTest::mouseClick(RequireChild<QPushButton>(page_.get(), "squdeleteraw"), Qt::LeftButton);
        QCOMPARE(Sources(context_->keywordIndex.sources()), (QStringList{"index.html", "b.html"}));
        QTest::mouseClick(RequireChild<QPushButton>(page_.get(), "sqdeleteall"), Qt::LeftButton);
        QVERIFY(context_->keywordIndex.sources().empty());
        QCOMPARE(view->model()->rowCount(), 0);
    }

    void clearEmptiesThePathBox() {
        Build(kFileIndexSourcePage, context_->fileIndex.sources());
        AddTypedFile(Path("notes.txt"));
        context_->fileIndex.Clear();
        page_->Clear();
        QVERIFY(page_->pathBox()->text().isEmpty());
        QCOMPARE(page_->listView()->model()->rowCount(), 0);
    }
};

QTEST_MAIN(SourcePageTest)
#include "source_page_test.moc"
