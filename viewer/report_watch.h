// SPDX-FileCopyrightText: 2026 The Permora developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QFileSystemWatcher>
#include <QObject>
#include <QString>

// Tells when the report may have been written again: the file itself changed, or its folder,
// where a file put in its place by a rename, a deleted file and a new one show. A watch lost
// with the file, or with its folder, goes on from the nearest folder that is still there, and
// comes back to the file once it is there again. It asks the system to be told (inotify,
// ReadDirectoryChangesW) and never looks by itself, so a still report costs it nothing.
class ReportWatch : public QObject {
    Q_OBJECT

public:
    ReportWatch(const QString& report, QObject* parent);

    // The paths watched now: the report while it is there, and its folder or the nearest one
    // above it that is.
    QStringList Watched() const;

signals:
    void Touched();

private:
    void Arm();

    QFileSystemWatcher m_watcher;
    QString m_report;
};
