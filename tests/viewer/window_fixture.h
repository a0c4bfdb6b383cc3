// SPDX-FileCopyrightText: 2026 The Permora developers
// SPDX-License-Identifier: MIT
#pragma once

// Opens the real window on a report placed where the program reads it, and reads what the
// window shows, for the tests of the window.

#include "form_main.h"
#include "grid_columns.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QTemporaryDir>
#include <QTest>
#include <cstdint>
#include <memory>
#include <vector>

namespace window_fixture {

inline const QString kData = QStringLiteral(PERMORA_TEST_DATA);
inline const QString kMark = QString(QChar(0x00A4));

// A Wine prefix of the test's own, holding the report (or none) where the program looks. On
// Windows the program looks at drive C: itself, which the test run under Wine has to itself;
// anywhere else the test leaves drive C: alone and fails.
class Prefix {
public:
    explicit Prefix(const QByteArray& report, bool withReport = true) {
        const QString folder = reportFolder();
#ifdef Q_OS_WIN
        if (!qEnvironmentVariableIsSet("PERMORA_TEST_OWNS_DRIVE_C"))
            qFatal("drive C: is not the test's own; its report stays untouched");
        QDir(folder).removeRecursively();
#endif
        QDir().mkpath(folder);
        qputenv("WINEPREFIX", m_dir.path().toLocal8Bit());
        if (withReport)
            write(report);
    }
    // Writes the report as the server would have, a while ago: it has stood still long since,
    // so the window reads it at once.
    void write(const QByteArray& report, bool aged = true) const {
        QFile file(reportPath());
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            qFatal("cannot write the test's report");
        file.write(report);
        file.flush(); // before the time is set, which a later write would set again
        if (aged)
            file.setFileTime(QDateTime::currentDateTime().addSecs(-3600),
                             QFileDevice::FileModificationTime);
    }
    static Prefix Fixture(const QString& name) {
        QFile file(kData + "/" + name);
        file.open(QIODevice::ReadOnly);
        return Prefix(file.readAll());
    }
    static Prefix Missing() {
        return Prefix({}, false);
    }
#ifdef Q_OS_WIN
    ~Prefix() {
        QDir(reportFolder()).removeRecursively();
    }
    QString reportFolder() const {
        return QStringLiteral("C:/Online/War-ftpd");
    }
    // The report's folder as failure descriptions name it.
    QString describedFolder() const {
        return QStringLiteral("C:\\Online\\War-ftpd\\");
    }
#else
    QString reportFolder() const {
        return m_dir.path() + "/dosdevices/c:/Online/War-ftpd";
    }
    QString describedFolder() const {
        return reportFolder() + "/";
    }
#endif
    QString reportPath() const {
        return reportFolder() + "/UserPathsReport.txt";
    }

private:
    QTemporaryDir m_dir;
};

// The window as it opens, with every failure and every search's "nothing matches" caught instead
// of shown, on a clock
// that only the test moves. It is the active window, as a window the user works in is: the
// keys of its commands are shortcuts, which only the active window answers.
struct Opened {
    std::vector<LoadFailure> failures;
    std::vector<QString> noMatches; // what searches that matched no user said
    std::int64_t now = 0;           // milliseconds, as the window's clock reads them
    std::unique_ptr<FormMain> window;

    Opened() {
        window = std::make_unique<FormMain>(
            [this](QWidget*, const LoadFailure& failure) { failures.push_back(failure); },
            [this] { return now; },
            [this](QWidget*, const NoMatch& none) { noMatches.push_back(none.message); });
        window->show();
        activate();
        // The box of a user cut at the start is told once the window is active.
        QCoreApplication::processEvents();
    }
    // Gives the window the activation back, as a window manager does when a box of the window
    // closes; the offscreen platform has none to do it.
    void activate() const {
        if (window->isActiveWindow())
            return;
        window->activateWindow();
        if (!QTest::qWaitForWindowActive(window.get()))
            qFatal("the window did not become the active one");
    }
    // A key pressed on the name of the active window.
    void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) const {
        activate();
        QTest::keyClick(window->Grid().LabelUser, key, modifiers);
    }
    QString cell(const char* column, int row) const {
        auto* label = window->findChild<QLabel*>(QStringLiteral("%1_%2").arg(column).arg(row));
        return label ? label->text() : QStringLiteral("<no such label>");
    }
    QString user() const { return window->findChild<QLabel*>("LabelUser")->text(); }
    void click() const {
        QTest::mouseClick(window->findChild<QLabel*>("LabelUser"), Qt::LeftButton);
    }
    // The marks of one row, column by column from Root to Recursive, as "RH..." letters.
    QString marks(int row) const {
        QString letters;
        for (const GridColumn& column : kGridColumns)
            if (column.flag != nullptr)
                letters += cell(column.name, row) == kMark ? QChar(column.title[0]) : QChar('.');
        return letters;
    }
    bool rowsEmpty(int from, int to) const {
        for (const GridColumn& column : kGridColumns)
            for (int row = from; row <= to; ++row)
                if (!cell(column.name, row).isEmpty())
                    return false;
        return true;
    }
};

} // namespace window_fixture

using namespace window_fixture;
