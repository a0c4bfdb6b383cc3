// SPDX-FileCopyrightText: 2026 The Permora developers
// SPDX-License-Identifier: MIT
#include "report_watch.h"

#include <QDir>
#include <QFileInfo>

ReportWatch::ReportWatch(const QString& report, QObject* parent)
    : QObject(parent), m_report(QDir::cleanPath(report)) {
    const auto touched = [this] {
        Arm();
        emit Touched();
    };
    connect(&m_watcher, &QFileSystemWatcher::fileChanged, this, touched);
    connect(&m_watcher, &QFileSystemWatcher::directoryChanged, this, touched);
    Arm();
}

QStringList ReportWatch::Watched() const {
    return m_watcher.files() + m_watcher.directories();
}

void ReportWatch::Arm() {
    // A watch on a file follows the file that was there when it began, which a rename puts
    // aside or a deletion ends: the watch begins again on whatever file is there now.
    if (!m_watcher.files().isEmpty())
        m_watcher.removePaths(m_watcher.files());
    if (QFileInfo(m_report).isFile())
        m_watcher.addPath(m_report);
    QString folder = QFileInfo(m_report).absolutePath();
    while (!QFileInfo(folder).isDir() && !QDir(folder).isRoot() && !folder.isEmpty())
        folder = QFileInfo(folder).absolutePath();
    const QStringList folders = m_watcher.directories();
    if (folders == QStringList{folder})
        return;
    if (!folders.isEmpty())
        m_watcher.removePaths(folders);
    m_watcher.addPath(folder);
}
