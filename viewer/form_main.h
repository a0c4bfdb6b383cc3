// SPDX-FileCopyrightText: 2026 The Permora developers
// SPDX-License-Identifier: MIT
#pragma once

#include "change_list.h"
#include "compare_reports.h"
#include "failure_box.h"
#include "file_stamp.h"
#include "find_session.h"
#include "grid_paint.h"
#include "key_table.h"
#include "load_failure.h"
#include "navigation.h"
#include "quiet_file.h"
#include "reload.h"
#include "user_grid.h"

#include <QDateTime>
#include <QPointer>
#include <QWidget>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <vector>

class PathView;
class QAction;
class QTimer;
class ReportWatch;

// The program's only window: the user grid, and the one place that turns what the user does
// (a click on the name, a key, typed letters, F5, a search) into the user to show. Every
// command is one of the window's actions, with its keys from the key table; the event filter
// keeps what no action can do, the typed letters and the name's focus cue.
class FormMain : public QWidget {
    Q_OBJECT

public:
    // How a failure reaches the user. The program shows a message box; tests catch the text.
    using FailureReport = std::function<void(QWidget* window, const LoadFailure& failure)>;
    // How a search that no user matches says so: in the same box as a failure, by default.
    using NoMatchReport = std::function<void(QWidget* window, const NoMatch& none)>;
    // Milliseconds on a clock that only goes forward, which times the typed letters.
    using Clock = std::function<std::int64_t()>;
    static std::int64_t SteadyMilliseconds();

    // Builds the window and runs the load handling before the caller first shows it.
    explicit FormMain(FailureReport reportFailure, Clock clock = SteadyMilliseconds,
                      NoMatchReport reportNoMatch = ShowNoMatchBox);

    // The labels, by the names the rest of the program and the tests know them by, and the
    // user on show.
    const UserGrid& Grid() const { return m_grid; }
    // Whether a load waits for the report to stand still; the rows the last reload changed of
    // the user on show; the list of changes, once opened.
    bool Waiting() const { return m_waiting.has_value(); }
    const std::vector<std::int16_t>& ChangedRows() const { return m_changedRows; }
    ChangeListWindow* ChangeList() const { return m_changeList; }

    // Shown the first time, the window first asks to stay out of the task bar and adds to its
    // system menu: just before it is shown, once its labels exist.
    void setVisible(bool visible) override;

private slots:
    // The commands, one slot each, in the key table's order.
    void ShowNextUser();
    void ShowPreviousUser();
    void ShowFirstUser();
    void ShowLastUser();
    // Ctrl+F asks what to find; F3 and Shift+F3 find the next and the previous match of the last
    // search, asking first when nothing has been searched yet.
    void Find();
    void FindNext();
    void FindPrevious();
    // Escape: the same user, its rows no longer marked.
    void EndFind();
    // Ctrl+C: the user on show to the clipboard, as text and as HTML, or, for a user too big
    // to copy, a box that says so.
    void CopyUserOnShow();
    // Ctrl+L: the path view, at the path of the row in focus here, if any.
    void ShowPathView();
    // F5: reads the report again. A read that gives no users leaves the list and the view as
    // they were, and says so.
    void Reload();
    // Ctrl+D: the list of what the last reload changed.
    void ShowChanges();
    void ShowAbout();

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    // The first display, at start, tells every failure; later ones do not box a cut user.
    enum class Display { First, Later };

    // Who asked for a load: the start, F5, or the report's watch. Only a load the user asked for
    // (or the start) tells its failure in a box; the window itself tells it in any case.
    enum class LoadBy { Start, Key, Watch };
    // Reads the report once it has stood still (quiet_file.h), waiting with a timer meanwhile,
    // and shows what it read.
    void BeginLoad(LoadBy by);
    void LookAgain();
    void ShowReload(LoadBy by, ReloadResult reloaded);
    // The report's watch saw a change: a report other than the one read is loaded.
    void ReportTouched();
    // Tells the report's state beside the name and in its description: waiting, an older read,
    // a lost user, what changed.
    void ShowReportNotes();
    // The notes for the name's tooltip and description, or, `painted`, as shown beside it.
    QStringList ReportNotes(bool painted) const;
    // Marks the rows of the user on show that the last reload changed.
    void MarkChangedRows();
    void UpdateChangeList();
    // Makes one action a command, with the keys the key table gives it, on the window.
    QAction* AddCommand(Command command, const QString& text, void (FormMain::*slot)());
    // Shows `user` as the current one, if there is a user to show, ending any search's marks.
    void ShowUserNumber(std::optional<std::int16_t> user);
    // Asks what to find when `ask` or when nothing has been searched yet, then shows the next
    // matching user in the direction `step`, or says that none matches and leaves the view.
    void HandleFind(bool ask, int step);
    // Shows a search's match and marks its rows.
    void ShowMatch(const FindMatch& match);
    // Unmarks the rows of the match on show, if any; the caller shows the user again.
    void UnmarkMatch();
    // The rows of the match on show, to repaint when they are marked or unmarked.
    void UpdateMarkedRows();
    void ShowCurrentUser(Display display);
    // Tells the cut user of the first display, once: after the window has come up and taken
    // the focus, so that the box opens over it and what was typed before reaches the view.
    void TellStartupCut();
    // Shows `user` with its entry `entry` framed as a search frames a match, its name telling
    // `note`: what Enter in the path view does.
    void ShowFramedEntry(std::int16_t user, std::int16_t entry, const QString& note);
    // The path of the row in focus: the row of the cell that has the keyboard focus, else the
    // first framed row of the user on show; empty when there is none.
    QString FocusedPath() const;
    void ReportFailure(const LoadFailure& failure) { m_reportFailure(this, failure); }

    UserGrid m_grid;
    QAction* m_showNext = nullptr; // what a click on the name and a reader's press do
    QAction* m_about = nullptr;    // F1, also in the system menu
    bool m_nativeReady = false;    // the task bar and the system menu have been told
    FailureReport m_reportFailure;
    NoMatchReport m_reportNoMatch;
    Clock m_clock;
    GridPaint m_paint;                       // the labels' grounds and borders
    TypeAhead m_typeAhead;                   // what has been typed towards a user's name
    QDateTime m_readAt;                      // when the list on show was read
    FindSession m_find;                      // the last search and the match on show
    std::optional<LoadFailure> m_startupCut; // the first display's cut user, not told yet
    PathView* m_pathView = nullptr;          // made at the first Ctrl+L
    std::filesystem::path m_report;
    ReportWatch* m_watch = nullptr;
    QTimer* m_quietTimer = nullptr;
    QuietWatch m_quiet;
    std::optional<LoadBy> m_waiting;         // a load waiting for the report to stand still
    std::optional<FileStamp> m_readStamp;    // the report as last read, well or not
    bool m_stale = false;                    // a reload failed: the view is of m_readAt
    QString m_lost;                          // "bob is no longer in the report", until a step
    std::optional<QDateTime> m_changedAt;    // when a reload last changed anything
    ReportChanges m_changes;                 // what it changed
    QString m_noUsers;                       // why a report read lists no one
    QStringList m_paintedNotes;              // the notes as shown beside the name
    std::vector<std::int16_t> m_changedRows; // the rows marked changed
    QPointer<ChangeListWindow> m_changeList;
};
