#pragma once
// The source page of the file index and the keyword index: a path box that adds the file on
// Enter, a browse button, the choice to scan an added document for the pages it links to, the
// source list with its delete buttons, and the source options window for this list.

#include <QLineEdit>
#include <QStringList>
#include <QWidget>
#include <deque>
#include <memory>
#include <optional>
#include <vector>

#include "app/app_context.h"
#include "app/common/run_worker.h"
#include "app/common/source_list_view.h"
#include "indexing/source_list.h"

namespace lexorim::app {

// The control names of one source page.
struct SourcePageNames {
    const char* page;
    const char* path;
    const char* browse;
    const char* scan;  // the check box "scan for further documents"
    const char* deleteRow;
    const char* deleteAll;
    const char* options;
    const char* list;
};

inline constexpr SourcePageNames kFileIndexSourcePage{
    "td1", "qudatei", "DateiAuswahl", "la", "DeleteRow", "DeleteAll", "querweitert", "qulist"};
inline constexpr SourcePageNames kKeywordIndexSourcePage{
    "ts1",          "squpfad",     "squsuchen",    "squdocsearch",
    "squdeleteraw", "sqdeleteall", "squerweitert", "squlist"};

class WaitCursor;

// Files are added, and scanned for the pages they link to, on a worker over a copy of the list,
// since a large site takes longer to read than a window may stand still. The copy replaces the
// list on the window's thread when the worker is done. Until every add asked for has landed the
// list is only shown: further adds wait their turn, in the order they were asked for, and nothing
// else may change the list (see isScanning).
class SourcePage : public QWidget {
    Q_OBJECT

  public:
    SourcePage(AppContext& context, SourceList& list, const SourcePageNames& names,
               QWidget* parent = nullptr);
    ~SourcePage() override;

    // A file typed into the path box or chosen with the browse button: added, then scanned for
    // further pages when the page's check box is on. A path that names no file adds nothing.
    void AddChosenFile(const QString& path);
    // Files dropped from the desktop, as one batch: each added, and scanned when the source
    // options say so; folders are skipped.
    void AddDroppedFiles(const QStringList& paths);
    // Empties the path box and the list ("Neu"); the caller empties the list first.
    void Clear();
    // Shows the list again after the caller changed it.
    void Refresh();
    // The source options window for this list; not while files are being added.
    void OpenSourceOptions();
    void BrowseForFile();

    // True from an add until the last add asked for has landed in the list. Meanwhile the list
    // must not be changed or run: it is about to be replaced.
    bool isScanning() const { return scanning_; }
    // Waits for the file being read now (the window closes); adds still waiting are not started.
    void WaitForScan() { scanner_.Wait(); }

    SourceListView* listView() const { return view_; }
    QLineEdit* pathBox() const { return path_; }

  signals:
    // Rows were added, removed, renamed or reordered.
    void listChanged();
    // Every add asked for has landed in the list (or failed with its message shown).
    void scanFinished();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    // One add as the user asked for it: files in order, each scanned or not, with the source
    // options of that moment.
    struct AddRequest {
        std::vector<Text> paths;
        bool scan = false;
        SourceOptions options;
    };
    // The worker's copy of the list with the files added, and what each scan found.
    struct AddedFiles;

    // Runs on the worker, over the copy.
    static void AddFiles(const AddRequest& request, AddedFiles& added);
    void RequestAdd(AddRequest request);
    void StartNextAdd();
    void AdoptAddedFiles(AddedFiles& added);
    void EndScanning();
    // Buttons and edits that would change the list are off while an add is under way.
    void LockList(bool locked);

    AppContext& context_;
    SourceList& list_;
    const SourcePageNames names_;
    QLineEdit* path_ = nullptr;
    SourceListView* view_ = nullptr;
    std::vector<QWidget*> listChangers_;
    RunWorker scanner_;
    std::deque<AddRequest> pendingAdds_;
    bool scanning_ = false;
    std::unique_ptr<WaitCursor> waitCursor_;
};

}  // namespace lexorim::app
