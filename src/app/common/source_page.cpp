#include "app/common/source_page.h"
#include "app/common/file_dialogs.h"

#include <QApplication>
#include <QCheckBox>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPushButton>

#include "app/common/error_display.h"
#include "app/common/qt_text.h"
#include "app/common/source_options_dialog.h"
#include "app/common/widgets.h"
#include "settings/index_run_options.h"
#include "settings/languages.h"

namespace lexorim::app {

// Shows that the window works while files are read for their encoding and links.
class WaitCursor {
  public:
    WaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitCursor() { QApplication::restoreOverrideCursor(); }
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;
};

struct SourcePage::AddedFiles {
    SourceList list;
    std::vector<ScanResult> scans;
    QStringList errors;  // one per file that could not be read, in the order of the files
};

SourcePage::SourcePage(AppContext& context, SourceList& list, const SourcePageNames& names,
                       QWidget* parent)
    : QWidget(parent), context_(context), list_(list), names_(names) {
    setObjectName(QString::fromLatin1(names.page));
    auto* layout = new QGridLayout(this);
    path_ = Named<QLineEdit>(this, names.path);
    path_->installEventFilter(this);
    auto* browse = Named<QPushButton>(this, names.browse);
    auto* scan = Named<QCheckBox>(this, names.scan);
    view_ = new SourceListView(context, list, QString::fromLatin1(names.list), this);
    auto* deleteRow = Named<QPushButton>(this, names.deleteRow);
    auto* deleteAll = Named<QPushButton>(this, names.deleteAll);
    auto* options = Named<QPushButton>(this, names.options);
    layout->addWidget(path_, 0, 0);
    layout->addWidget(browse, 0, 1);
    layout->addWidget(scan, 1, 0, 1, 2);
    layout->addWidget(view_, 2, 0, 1, 2);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(deleteRow);
    buttons->addWidget(deleteAll);
    buttons->addStretch();
    buttons->addWidget(options);
    layout->addLayout(buttons, 3, 0, 1, 2);
    layout->setRowStretch(2, 1);
    layout->setColumnStretch(0, 1);

    listChangers_ = {deleteRow, deleteAll, options};

    connect(browse, &QPushButton::clicked, this, &SourcePage::BrowseForFile);
    connect(deleteRow, &QPushButton::clicked, view_, &SourceListView::DeleteSelectedRows);
    connect(deleteAll, &QPushButton::clicked, view_, &SourceListView::DeleteAllRows);
    connect(options, &QPushButton::clicked, this, &SourcePage::OpenSourceOptions);
    connect(view_, &SourceListView::filesDropped, this, &SourcePage::AddDroppedFiles);
    connect(view_, &SourceListView::listChanged, this, &SourcePage::listChanged);
}

bool SourcePage::eventFilter(QObject* watched, QEvent* event) {
    // Enter in the path box adds its file; the key goes no further, whatever the box holds.
    if (watched == path_ && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            AddChosenFile(path_->text());
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

SourcePage::~SourcePage() = default;

void SourcePage::AddChosenFile(const QString& path) {
    if (path.isEmpty() || !QFileInfo(path).isFile())
        return;
    RequestAdd({.paths = {ToText(path)},
                .scan = context_.settings.IsOn(ui::ControlId{ui::tprog::kWindow, names_.scan}),
                .options = MakeSourceOptions(context_.settings)});
}

void SourcePage::AddDroppedFiles(const QStringList& paths) {
    std::vector<Text> files;
    for (const QString& path : paths) {
        if (QFileInfo(path).isFile())
            files.push_back(ToText(path));
    }
    if (files.empty())
        return;
    const SourceOptions options = MakeSourceOptions(context_.settings);
    RequestAdd({.paths = std::move(files), .scan = options.scanDroppedFiles, .options = options});
}

// A file that cannot be read is named in the errors and the next file is added all the same; its
// row, and the rows added before it, stay.
void SourcePage::AddFiles(const AddRequest& request, AddedFiles& added) {
    for (const Text& path : request.paths) {
        std::optional<QString> error = RunCollectingError([&] {
            AddSourceFile(added.list, path, request.options);
            if (request.scan)
                added.scans.push_back(ScanDocumentLinks(added.list, path, request.options));
        });
        if (error)
            added.errors << *std::move(error);
    }
}

void SourcePage::RequestAdd(AddRequest request) {
    pendingAdds_.push_back(std::move(request));
    if (scanning_)
        return;
    scanning_ = true;
    waitCursor_ = std::make_unique<WaitCursor>();
    LockList(true);
    StartNextAdd();
}

void SourcePage::StartNextAdd() {
    AddRequest request = std::move(pendingAdds_.front());
    pendingAdds_.pop_front();
    // The worker adds to a copy; until it is adopted the list itself stays as it is.
    auto added = std::make_shared<AddedFiles>(AddedFiles{.list = list_, .scans = {}, .errors = {}});
    scanner_.Start<std::shared_ptr<AddedFiles>>(
        [added, request = std::move(request)](const RunProgress&) {
            AddFiles(request, *added);
            return added;
        },
        [this](std::shared_ptr<AddedFiles> done) { AdoptAddedFiles(*done); },
        [this, added](const RunFailure& failure) {
            // Only a failure outside the reading (such as running out of memory) ends up here;
            // a cancel comes only from closing, and says nothing the user needs to know.
            if (!failure.cancelled)
                added->errors << failure.error;
            AdoptAddedFiles(*added);
        });
}

void SourcePage::AdoptAddedFiles(AddedFiles& added) {
    list_ = std::move(added.list);
    for (const ScanResult& scan : added.scans)
        ApplyScanResult(context_.settings, scan);
    view_->Refresh();
    emit listChanged();
    // A message box is no place for the wait cursor.
    if (!added.errors.isEmpty())
        waitCursor_.reset();
    for (const QString& error : added.errors)
        ShowError(this, error);
    if (pendingAdds_.empty()) {
        EndScanning();
        return;
    }
    if (!waitCursor_)
        waitCursor_ = std::make_unique<WaitCursor>();
    // Started from the event loop, once the worker has let go of the run that just ended.
    QMetaObject::invokeMethod(this, &SourcePage::StartNextAdd, Qt::QueuedConnection);
}

void SourcePage::EndScanning() {
    scanning_ = false;
    waitCursor_.reset();
    LockList(false);
    emit scanFinished();
}

void SourcePage::LockList(bool locked) {
    view_->SetReadOnly(locked);
    for (QWidget* changer : listChangers_)
        changer->setEnabled(!locked);
}

void SourcePage::BrowseForFile() {
    const QString path = ChooseFileToOpen(this, "Tprog", "OpenDatei", context_.language);
    if (path.isEmpty())
        return;
    path_->setText(path);
    AddChosenFile(path);
}

void SourcePage::Clear() {
    path_->clear();
    view_->Refresh();
}

void SourcePage::Refresh() {
    view_->Refresh();
}

void SourcePage::OpenSourceOptions() {
    if (scanning_)
        return;
    // Made for each opening, so that its memo shows the list as it is now; the column choice
    // and the options are settings and stay.
    SourceOptionsDialog dialog(context_, list_, this);
    dialog.exec();
    view_->Refresh();
    emit listChanged();
}

}  // namespace lexorim::app
