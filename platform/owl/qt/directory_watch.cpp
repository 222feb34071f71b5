// Watching a folder with QFileSystemWatcher (inotify on Linux): the folder for its entries and
// each of its files for their contents, since rewriting a file in place leaves the folder's
// entries as they were.
#include "platform/owl/backend/directory_watch.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFileSystemWatcher>
#include <QTimer>

namespace owl {
namespace {

// Lists the files of a folder and reports changes to it through a callback. NotifyChanges builds a
// QtChangeNotification, which registers the folder and its files with one QFileSystemWatcher; a
// signal from it first registers files not yet watched, then runs the callback. The callback gets
// no details, so a caller learns what changed from ReadFolderState, which uses the same FilesOf
// listing. Paths arrive as encoded bytes and names leave the same way.
QString FromFileSystem(const std::string& path) {
    return QFile::decodeName(QByteArray::fromStdString(path));
}

QFileInfoList FilesOf(const QString& folder) {
    return QDir(folder).entryInfoList(QDir::Files | QDir::Hidden, QDir::Name);
}

class QtChangeNotification : public ChangeNotification {
public:
    QtChangeNotification(const QString& folder, std::function<void()> changed)
        : Folder(folder), Changed(std::move(changed)) {
        QObject::connect(&Watcher, &QFileSystemWatcher::directoryChanged, [this] {
            WatchFiles();
            Changed();
        });
        QObject::connect(&Watcher, &QFileSystemWatcher::fileChanged, [this] {
            WatchFiles();  // a file replaced by a rename is watched afresh
            Changed();
        });
    }

    bool Start() {
        // Fails when the folder cannot be watched, for instance because it does not exist;
        // NotifyChanges then returns null.
        if (!Watcher.addPath(Folder))
            return false;
        WatchFiles();
        return true;
    }

private:
    void WatchFiles() {
        QStringList files;
        for (const QFileInfo& file : FilesOf(Folder)) {
            // Qt stops watching a path once its file is removed or renamed, so a file put in its
            // place is missing from this list and gets added again.
            if (!Watcher.files().contains(file.filePath()))
                files.append(file.filePath());
        }
        if (!files.isEmpty())
            Watcher.addPaths(files);
    }

    QString Folder;
    std::function<void()> Changed;
    // The connected lambdas capture this and end with the watcher, their sender. Declared last, it
    // is destroyed before the members they use.
    QFileSystemWatcher Watcher;
};

class QtTimer : public Timer {
public:
    explicit QtTimer(std::function<void()> elapsed) {
        // One Start gives at most one call; starting again while it runs begins the wait anew.
        Clock.setSingleShot(true);
        QObject::connect(&Clock, &QTimer::timeout, std::move(elapsed));
    }
    void Start(int milliseconds) override { Clock.start(milliseconds); }

private:
    QTimer Clock;
};

}  // namespace

std::vector<FolderFileState> ReadFolderState(const std::string& folder) {
    std::vector<FolderFileState> state;
    for (const QFileInfo& file : FilesOf(FromFileSystem(folder))) {
        state.push_back({QFile::encodeName(file.fileName()).toStdString(),
                         static_cast<std::uint64_t>(file.size()),
                         file.lastModified().toMSecsSinceEpoch()});
    }
    return state;
}

std::unique_ptr<ChangeNotification> NotifyChanges(const std::string& folder,
                                                  std::function<void()> changed) {
    auto notification =
        std::make_unique<QtChangeNotification>(FromFileSystem(folder), std::move(changed));
    if (!notification->Start())
        return nullptr;
    return notification;
}

std::unique_ptr<Timer> MakeTimer(std::function<void()> elapsed) {
    return std::make_unique<QtTimer>(std::move(elapsed));
}

}  // namespace owl
