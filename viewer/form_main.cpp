// SPDX-FileCopyrightText: 2026 The Permora developers
// SPDX-License-Identifier: MIT
#include "form_main.h"

#include "about_box.h"
#include "change_list.h"
#include "change_rows.h"
#include "code_page_text.h"
#include "find_box.h"
#include "find_text.h"
#include "grid_columns.h"
#include "grid_paint.h"
#include "load_report.h"
#include "path_view.h"
#include "platform.h"
#include "quiet_read.h"
#include "reload.h"
#include "report_location.h"
#include "report_watch.h"
#include "row_marks.h"
#include "screen_reader.h"
#include "title_font.h"
#include "user_copy.h"
#include "user_list.h"
#include "user_view.h"
#include "window_frame.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLocale>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPen>
#include <QTimer>
#include <algorithm>
#include <chrono>
#include <utility>
#include <vector>

namespace {

QColor TextColourOf(TextColour colour) {
    switch (colour) {
    case TextColour::Orange:
        return {255, 128, 0};
    case TextColour::Red:
        return {255, 0, 0};
    case TextColour::Light:
        break;
    }
    // The system's window-background colour: the light ground of text fields and lists.
    return QApplication::palette().color(QPalette::Base);
}

// Every label looks alike: grey ground, a thin black border, centred plain text in its
// column's colour. Report text is never read as markup. The window paints the grounds and
// borders of all labels in one pass (see paintEvent), so each label draws its text alone.
QLabel* NewLabel(QWidget* window, const QString& name, int left, int top, int width,
                 TextColour colour) {
    auto* label = new QLabel(window);
    label->setObjectName(name);
    label->setGeometry(Pixels(left), Pixels(top), Pixels(width), Pixels(kLabelHeight));
    label->setContentsMargins(1, 1, 1, 1); // inside the border
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignCenter);
    // Light text comes from the window's palette; only the orange and red columns need one of
    // their own.
    if (colour != TextColour::Light) {
        QPalette palette = window->palette();
        palette.setColor(QPalette::WindowText, TextColourOf(colour));
        label->setPalette(palette);
    }
    return label;
}

const QColor kLabelGround(128, 128, 128);

// The name's focus cue, a dotted rectangle inside the label's border: as far in from its sides
// as classic Windows draws it, but a pixel from its top and bottom, as the label is only as
// high as a line of text.
constexpr int kFocusInset = 2;
constexpr int kFocusInsetTop = 1;
// The room between the label's sides and its text, which keeps the text, even a long name's
// first letter, off the cue with a pixel to spare.
constexpr int kNameMargin = kFocusInset + 2;

// Right of the name, on the window's own ground: where the note on a cut user stands.
const QRect kCutNoteRect(Pixels(960 + 2115) + 6, Pixels(60), Pixels(kClientWidth - 960 - 2115) - 12,
                         Pixels(kLabelHeight));

// A search's matching row is marked by a frame just inside its border, in the grid's orange:
// it stands out on the grey ground without hiding a border or a mark.
QRect MarkOfRow(const UserGrid& grid, int row) {
    const auto at = static_cast<std::size_t>(row);
    const QRect across = grid.LabelLevel[at]->geometry().united(grid.LabelRecurse[at]->geometry());
    return across.adjusted(1, 1, -1, -1);
}

// A row the last reload changed is marked by a frame of its own just inside find's, so that a
// row may carry both: in a light blue that neither the grid's text colours nor find's orange
// come near.
const QColor kChangeMark(64, 200, 255);

QString AtTime(const QDateTime& at) {
    return QLocale().toString(at.time(), QStringLiteral("HH:mm"));
}

// A failed reload's message, which also says that the view did not change and how old it is.
LoadFailure StillShown(LoadFailure failure, const QDateTime& readAt) {
    const QLocale locale;
    failure.description += QStringLiteral("\n\nThe window still shows the report as it was last "
                                          "read, at %1 on %2.")
                               .arg(locale.toString(readAt.time(), QStringLiteral("HH:mm:ss")),
                                    locale.toString(readAt.date(), QLocale::ShortFormat))
                               .toStdString();
    return failure;
}

} // namespace

std::int64_t FormMain::SteadyMilliseconds() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

FormMain::FormMain(FailureReport reportFailure, Clock clock, NoMatchReport reportNoMatch)
    : m_reportFailure(std::move(reportFailure)), m_reportNoMatch(std::move(reportNoMatch)),
      m_clock(std::move(clock)) {
    ExposeToScreenReaders();
    setObjectName(QStringLiteral("FormMain"));
    setWindowTitle(WindowCaption());
    // Kept out of the task bar as well (setVisible).
    setWindowFlags(kWindowFrame);
    setAttribute(Qt::WA_QuitOnClose);
    setFixedSize(Pixels(kClientWidth), Pixels(kClientHeight));
    m_showNext = AddCommand(Command::Next, QStringLiteral("Next user"), &FormMain::ShowNextUser);
    AddCommand(Command::Previous, QStringLiteral("Previous user"), &FormMain::ShowPreviousUser);
    AddCommand(Command::First, QStringLiteral("First user"), &FormMain::ShowFirstUser);
    AddCommand(Command::Last, QStringLiteral("Last user"), &FormMain::ShowLastUser);
    AddCommand(Command::Find, QStringLiteral("Find"), &FormMain::Find);
    AddCommand(Command::FindNext, QStringLiteral("Find next"), &FormMain::FindNext);
    AddCommand(Command::FindPrevious, QStringLiteral("Find previous"), &FormMain::FindPrevious);
    AddCommand(Command::EndFind, QStringLiteral("End the search"), &FormMain::EndFind);
    AddCommand(Command::Copy, QStringLiteral("Copy"), &FormMain::CopyUserOnShow);
    AddCommand(Command::PathView, QStringLiteral("Who reaches a path"), &FormMain::ShowPathView);
    AddCommand(Command::Reload, QStringLiteral("Reload"), &FormMain::Reload);
    AddCommand(Command::Changes, QStringLiteral("What changed"), &FormMain::ShowChanges);
    m_about = AddCommand(Command::About, QStringLiteral("About Permora"), &FormMain::ShowAbout);
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, QColor(64, 64, 64));
    palette.setColor(QPalette::WindowText, TextColourOf(TextColour::Light));
    setPalette(palette);

    // Polished before its labels exist, so that showing it polishes only the labels on show.
    ensurePolished();
    std::vector<QRect> cells; // where every label stands
    auto newTitle = [&](int index, const char* text, int left, int top, int width,
                        TextColour colour) {
        QLabel* title =
            NewLabel(this, QStringLiteral("LabelTitle_%1").arg(index), left, top, width, colour);
        title->setText(QString::fromLatin1(text));
        m_grid.LabelTitle[static_cast<std::size_t>(index)] = title;
        cells.push_back(title->geometry());
    };

    newTitle(12, "User:", 60, 60, 915, TextColour::Light);
    m_grid.LabelUser =
        NewLabel(this, QStringLiteral("LabelUser"), 960, 60, 2115, TextColour::Light);
    cells.push_back(m_grid.LabelUser->geometry());
    m_grid.LabelUser->setContentsMargins(kNameMargin, 1, kNameMargin, 1);
    m_grid.LabelUser->setFocusPolicy(Qt::StrongFocus);
    m_grid.LabelUser->installEventFilter(this);
    // The name's own action is the next user: a screen reader's press triggers it.
    m_grid.LabelUser->addAction(m_showNext);
    // The keys work from the first moment: the name has the focus when the window opens.
    m_grid.LabelUser->setFocus();
    // "User:" is the name's label, for a screen reader as for the eye.
    m_grid.LabelTitle[12]->setBuddy(m_grid.LabelUser);

    for (const GridColumn& column : kGridColumns) {
        newTitle(column.titleIndex, column.title, column.left, kTitleTop, column.width,
                 column.colour);
        UserGrid::Column& labels = m_grid.*column.labels;
        for (int row = 0; row < UserGrid::kRows; ++row) {
            QLabel* cell =
                NewLabel(this, QStringLiteral("%1_%2").arg(QLatin1StringView(column.name)).arg(row),
                         column.left, RowTop(row), column.width, column.colour);
            labels[static_cast<std::size_t>(row)] = cell;
            cells.push_back(cell->geometry());
            // Labels draw their text alone (see paintEvent), so a hidden empty one looks the
            // same, and a screen reader does not walk it: row 0 is never written, and the
            // rows past a user's last entry are hidden while they stay empty.
            cell->hide();
            // Polished when first shown, as a hidden label need not be: every widget asks to be
            // polished when it is made, and the window polishes its children when it is shown,
            // but the window is polished already (above), and each label's own request is
            // dropped here. Polishing all 362 labels was a tenth of the start-up on Windows.
            QCoreApplication::removePostedEvents(cell, QEvent::PolishRequest);
        }
    }

    // One face and size for all titles, the largest at which each reads whole.
    std::vector<TitleRoom> rooms;
    for (const QLabel* title : m_grid.LabelTitle)
        rooms.push_back({title->text(), title->contentsRect().width()});
    const TitleFit fit = FitTitleFont(rooms);
    for (std::size_t index = 0; index < m_grid.LabelTitle.size(); ++index) {
        QLabel* title = m_grid.LabelTitle[index];
        title->setFont(fit.font);
        // On a whole pixel, its letters a pixel clear of both sides; where nothing fits that
        // well, centred.
        if (const std::optional<int> indent = fit.indents[index]) {
            title->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
            title->setContentsMargins(1 + *indent, 1, 1, 1);
        }
    }

    m_paint = PlanGridPaint(cells);
    m_report = ReportLocation();
    m_quietTimer = new QTimer(this);
    m_quietTimer->setSingleShot(true);
    connect(m_quietTimer, &QTimer::timeout, this, &FormMain::LookAgain);
    ResetUsers(); // the load at start has no list before it to keep
    BeginLoad(LoadBy::Start);
    // Watched from once the first look is over: the report's own rewrites are reloads.
    m_watch = new ReportWatch(QString::fromStdU16String(m_report.u16string()), this);
    connect(m_watch, &ReportWatch::Touched, this, &FormMain::ReportTouched);
}

// The task bar's and the system menu's calls need the native window, which they make: made
// before the labels, it would have every label made after it cost many times more.
void FormMain::setVisible(bool visible) {
    if (visible && !m_nativeReady) {
        m_nativeReady = true;
        KeepOutOfTaskBar(*this);
        AddAboutToSystemMenu(*this, [about = m_about] { about->trigger(); });
    }
    QWidget::setVisible(visible);
}

void FormMain::paintEvent(QPaintEvent*) {
    // The grounds and borders of all labels at once, planned when the window was built, rather
    // than a fill and a frame in each of 362 labels: most of what a click costs is painting.
    // The painter is clipped to what needs repainting.
    QPainter painter(this);
    for (const QRect& ground : m_paint.grounds)
        painter.fillRect(ground, kLabelGround);
    for (const QRect& line : m_paint.lines)
        painter.fillRect(line, Qt::black);
    if (m_find.match) {
        painter.setPen(TextColourOf(TextColour::Orange));
        for (const std::int16_t entry : m_find.match->entries)
            if (entry < UserGrid::kRows) // those past the rows shown the tooltip tells
                painter.drawRect(MarkOfRow(m_grid, entry).adjusted(0, 0, -1, -1));
    }
    painter.setPen(kChangeMark);
    for (const std::int16_t row : m_changedRows)
        painter.drawRect(MarkOfRow(m_grid, row).adjusted(1, 1, -2, -2));
    QStringList notes = m_paintedNotes;
    if (!m_grid.CutNote.isEmpty())
        notes.prepend(m_grid.CutNote);
    if (!notes.isEmpty()) {
        // What does not fit is cut with an ellipsis; the name's tooltip holds it whole.
        painter.setPen(TextColourOf(TextColour::Orange));
        const QString text = painter.fontMetrics().elidedText(
            notes.join(QStringLiteral("  \u00B7  ")), Qt::ElideRight, kCutNoteRect.width());
        painter.drawText(kCutNoteRect, Qt::AlignLeft | Qt::AlignVCenter, text);
    }
}

bool FormMain::event(QEvent* event) {
    // The start-up box of a cut user waits until the window is active: queued, it comes after
    // every key pressed before, which the view takes. A window manager that does not give
    // the window the focus delays it a second at most.
    if (m_startupCut && event->type() == QEvent::WindowActivate)
        QMetaObject::invokeMethod(this, &FormMain::TellStartupCut, Qt::QueuedConnection);
    else if (m_startupCut && event->type() == QEvent::Show)
        QTimer::singleShot(1000, this, &FormMain::TellStartupCut);
    return QWidget::event(event);
}

void FormMain::TellStartupCut() {
    if (!m_startupCut)
        return;
    const LoadFailure cut = *std::exchange(m_startupCut, std::nullopt);
    ReportFailure(cut);
}

bool FormMain::eventFilter(QObject* watched, QEvent* event) {
    if (watched != m_grid.LabelUser)
        return QWidget::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::Paint:
        // The focus cue, a dotted rectangle inside the border as classic Windows labels show
        // it, drawn before the label draws its text over it.
        if (m_grid.LabelUser->hasFocus()) {
            QPainter painter(m_grid.LabelUser);
            painter.setPen(
                QPen(m_grid.LabelUser->palette().color(QPalette::WindowText), 1, Qt::DotLine));
            painter.drawRect(m_grid.LabelUser->rect().adjusted(
                kFocusInset, kFocusInsetTop, -kFocusInset - 1, -kFocusInsetTop - 1));
        }
        break;
    case QEvent::MouseButtonRelease: {
        // A click is a press and a release of the left button over the name.
        const auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() == Qt::LeftButton &&
            m_grid.LabelUser->rect().contains(mouse->position().toPoint()))
            m_showNext->trigger();
        return true;
    }
    case QEvent::KeyPress: {
        // The commands' keys are the actions' shortcuts and do not come here.
        const auto* key = static_cast<QKeyEvent*>(event);
        // Letters and other printable text go to the search by name.
        const QString text = key->text();
        if (!text.isEmpty() && text.at(0).isPrint() && !text.at(0).isSpace() &&
            !(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
            ShowUserNumber(UserTyped(m_typeAhead.Type(text, m_clock()), m_grid.CurrentUser));
            return true;
        }
        break;
    }
    default:
        break;
    }
    return QWidget::eventFilter(watched, event);
}

// Each press is a shortcut as Qt matches one: exactly, so a key with another modifier held is
// another key, which no command answers (Ctrl+Down is not Down); the keypad's keys are the
// main keyboard's.
QAction* FormMain::AddCommand(Command command, const QString& text, void (FormMain::*slot)()) {
    auto* action = new QAction(text, this);
    QList<QKeySequence> keys;
    for (const KeyPress& press : KeysOf(command))
        keys.append(QKeySequence(QKeyCombination(press.modifiers, press.key)));
    action->setShortcuts(keys);
    connect(action, &QAction::triggered, this, slot);
    addAction(action);
    return action;
}

void FormMain::ShowNextUser() {
    ShowUserNumber(UserAfter(Move::Next, m_grid.CurrentUser, UserCount()));
}

void FormMain::ShowPreviousUser() {
    ShowUserNumber(UserAfter(Move::Previous, m_grid.CurrentUser, UserCount()));
}

void FormMain::ShowFirstUser() {
    ShowUserNumber(UserAfter(Move::First, m_grid.CurrentUser, UserCount()));
}

void FormMain::ShowLastUser() {
    ShowUserNumber(UserAfter(Move::Last, m_grid.CurrentUser, UserCount()));
}

void FormMain::Find() {
    HandleFind(true, +1);
}

void FormMain::FindNext() {
    HandleFind(false, +1);
}

void FormMain::FindPrevious() {
    HandleFind(false, -1);
}

void FormMain::EndFind() {
    if (!m_find.match)
        return;
    UnmarkMatch();
    ShowCurrentUser(Display::Later);
}

void FormMain::ShowAbout() {
    ShowAboutBox(this);
}

void FormMain::ShowUserNumber(std::optional<std::int16_t> user) {
    // Without a user there is nothing to move to; the load has already said why.
    if (!user || UserCount() == 0)
        return;
    UnmarkMatch();
    if (!m_lost.isEmpty()) { // told once, until the user moves on
        m_lost.clear();
        ShowReportNotes();
    }
    m_grid.CurrentUser = *user;
    ShowCurrentUser(Display::Later);
}

void FormMain::HandleFind(bool ask, int step) {
    if (ask || !m_find.lastFind) {
        const std::optional<QString> typed =
            AskFind(this, m_find.lastFind ? m_find.lastFind->typed : QString());
        if (!typed)
            return;
        FindQuery query = ParseFind(*typed);
        if (IsEmpty(query)) {
            // Nothing to find ends the search, as Escape does, and forgets it: F3 asks anew.
            m_find.lastFind.reset();
            EndFind();
            return;
        }
        m_find.lastFind = std::move(query);
    }
    const auto match = FindAgain(m_find, m_grid.CurrentUser, step);
    if (!match) {
        // The view stays as it was, with the marks of an earlier search and their note, which
        // tell of the search they answer.
        m_reportNoMatch(this, match.error());
        return;
    }
    ShowMatch(*match);
}

void FormMain::ShowMatch(const FindMatch& match) {
    UnmarkMatch();
    m_find.match = match;
    m_grid.FindNote = MatchNote(*m_find.lastFind, match);
    MarkRows(m_grid, RowMarkKind::Frame, MatchedRowWords(), match.entries);
    UpdateMarkedRows();
    m_grid.CurrentUser = match.user;
    ShowCurrentUser(Display::Later);
}

void FormMain::UnmarkMatch() {
    if (!m_find.match)
        return;
    UpdateMarkedRows();
    m_find.match.reset();
    m_grid.FindNote.clear();
    UnmarkRows(m_grid, RowMarkKind::Frame);
}

void FormMain::UpdateMarkedRows() {
    if (!m_find.match)
        return;
    for (const std::int16_t entry : m_find.match->entries)
        if (entry < UserGrid::kRows)
            update(MarkOfRow(m_grid, entry));
}

void FormMain::CopyUserOnShow() {
    const auto user = FindUser(m_grid.CurrentUser);
    if (!user)
        return; // nothing on show
    const auto copied = CopyUser(**user);
    if (!copied) {
        ReportFailure(copied.error()); // the clipboard keeps what it holds
        return;
    }
    PutOnClipboard(*copied);
}

void FormMain::ShowCurrentUser(Display display) {
    const QString note = m_grid.CutNote;
    MarkChangedRows(); // before the rows are shown, which tells their marks
    auto shown = ShowUser(m_grid);
    if (m_grid.CutNote != note)
        update(kCutNoteRect);
    // A user with more paths than rows is told in a box at the first display alone, once the
    // window is up (TellStartupCut); from then on the note beside the name tells it, and no
    // box the user did not ask for takes the keys and letters meant for the view.
    if (shown || (display == Display::Later && shown.error().kind == LoadFailure::Kind::NoSuchRow))
        return;
    if (shown.error().kind == LoadFailure::Kind::NoSuchRow) {
        m_startupCut = shown.error();
        // A first load that waited for the report comes when the window is up already.
        if (isActiveWindow())
            QMetaObject::invokeMethod(this, &FormMain::TellStartupCut, Qt::QueuedConnection);
        else if (isVisible())
            QTimer::singleShot(1000, this, &FormMain::TellStartupCut);
    } else
        ReportFailure(shown.error());
}

void FormMain::Reload() {
    // F5 while a load waits makes it the user's: its failure is told in a box.
    if (m_waiting) {
        m_waiting = LoadBy::Key;
        return;
    }
    BeginLoad(LoadBy::Key);
}

void FormMain::ReportTouched() {
    // A change while a load waits is what it waits out; a stamp as read is no change (the
    // watch also hears the window's own F5 reads' neighbours, and attribute changes).
    if (m_waiting || StampOf(m_report) == m_readStamp)
        return;
    BeginLoad(LoadBy::Watch);
}

void FormMain::BeginLoad(LoadBy by) {
    m_waiting = by;
    m_quiet = StartQuietWatch(QuietClock::SteadyNow());
    LookAgain();
}

void FormMain::LookAgain() {
    const QuietLook look = LookAtReport(m_quiet, m_report, QuietClock{});
    switch (look.verdict.kind) {
    case QuietVerdict::Kind::Wait:
        ShowReportNotes(); // "Waiting…", told once: the notes are shown only when they change
        m_quietTimer->start(std::chrono::milliseconds(look.verdict.wait));
        return;
    case QuietVerdict::Kind::GiveUp: {
        ReloadResult gaveUp;
        gaveUp.previousKept = UserCount() > 0;
        gaveUp.user = m_grid.CurrentUser;
        gaveUp.failure = KeptChanging(m_report);
        const LoadBy by = *m_waiting;
        m_waiting.reset();
        ShowReload(by, std::move(gaveUp));
        return;
    }
    case QuietVerdict::Kind::ReadNow:
        break;
    }
    ReloadResult reloaded = ReloadReport(m_report, m_grid.CurrentUser, look.stamp);
    if (reloaded.failure && reloaded.failure->kind == LoadFailure::Kind::Changing) {
        // Written again during the read: the next look starts the spell afresh.
        ShowReportNotes();
        m_quietTimer->start(kQuietLook);
        return;
    }
    const LoadBy by = *m_waiting;
    m_waiting.reset();
    m_readStamp = look.stamp;
    ShowReload(by, std::move(reloaded));
}

void FormMain::ShowReload(LoadBy by, ReloadResult reloaded) {
    const bool boxed = by != LoadBy::Watch;
    if (reloaded.previousKept) {
        m_stale = true;
        ShowReportNotes();
        if (boxed)
            ReportFailure(StillShown(std::move(*reloaded.failure), m_readAt));
        return;
    }
    const QDateTime now = QDateTime::currentDateTime();
    m_readAt = now;
    m_stale = false;
    UnmarkMatch(); // the marks were of the list as it was
    if (m_pathView != nullptr)
        m_pathView->Rebuild();
    m_grid.CurrentUser = reloaded.user;
    m_lost =
        reloaded.lost
            ? QStringLiteral("%1 is no longer in the report").arg(FromWindows1252(*reloaded.lost))
            : QString();
    // A reload that changed nothing leaves the last change told and marked: the view is the
    // same as before it.
    if (reloaded.compared && !reloaded.changes.empty()) {
        m_changes = std::move(reloaded.changes);
        m_changedAt = now;
        UpdateChangeList();
    }
    m_noUsers = reloaded.read && UserCount() == 0 && reloaded.failure
                    ? QString::fromStdString(reloaded.failure->description)
                    : QString();
    if (UserCount() == 0) {
        const QString note = m_grid.CutNote;
        ShowNoUser(m_grid);
        if (m_grid.CutNote != note)
            update(kCutNoteRect);
        MarkChangedRows();
        ShowReportNotes();
        if (boxed && reloaded.failure) {
            LoadFailure failure = std::move(*reloaded.failure);
            if (by == LoadBy::Key && !reloaded.read)
                failure.description += "\n\nNo report was on show, so there is none the window "
                                       "could keep.";
            ReportFailure(failure);
        }
        return;
    }
    m_grid.ReportNotes = ReportNotes(false);
    m_paintedNotes = ReportNotes(true);
    update(kCutNoteRect);
    ShowCurrentUser(by == LoadBy::Start ? Display::First : Display::Later);
}

void FormMain::ShowReportNotes() {
    const QStringList notes = ReportNotes(false);
    if (notes == m_grid.ReportNotes)
        return;
    m_grid.ReportNotes = notes;
    m_paintedNotes = ReportNotes(true);
    update(kCutNoteRect);
    // The name's tooltip and description tell the notes too.
    if (UserCount() > 0)
        ShowCurrentUser(Display::Later);
    else
        ShowNoUser(m_grid);
}

QStringList FormMain::ReportNotes(bool painted) const {
    QStringList notes;
    // A report of no one says so first, naming the path in the name's tooltip and description
    // (beside the name, where a path would not fit, in short); no user is then lost of all.
    if (!m_noUsers.isEmpty())
        notes << (painted ? QStringLiteral("The report lists no users")
                          : m_noUsers.chopped(m_noUsers.endsWith('.') ? 1 : 0));
    if (m_waiting)
        notes << QStringLiteral("Waiting for the report to be written\u2026");
    if (m_stale)
        notes << QStringLiteral("The report as read at %1: it could not be read again")
                     .arg(AtTime(m_readAt));
    if (!m_lost.isEmpty() && m_noUsers.isEmpty())
        notes << m_lost;
    if (m_changedAt) {
        notes << QStringLiteral("Changed at %1: %2")
                     .arg(AtTime(*m_changedAt), QString::fromStdString(ChangeCounts(m_changes)));
    }
    return notes;
}

void FormMain::MarkChangedRows() {
    std::vector<std::int16_t> rows;
    std::vector<QString> words;
    if (UserCount() > 0)
        for (const UserChange& user : m_changes.users) {
            if (user.user != m_grid.CurrentUser)
                continue;
            if (user.kind == UserChange::Kind::Added)
                for (std::int16_t entry = 1; entry <= user.paths && entry < UserGrid::kRows;
                     ++entry) {
                    rows.push_back(entry);
                    words.push_back(QStringLiteral("user added"));
                }
            for (const PathChange& path : user.changes)
                if (path.entry > 0 && path.entry < UserGrid::kRows) {
                    rows.push_back(path.entry);
                    words.push_back(QString::fromStdString(PathChangeText(path)));
                }
        }
    UnmarkRows(m_grid, RowMarkKind::Change);
    for (std::size_t k = 0; k < rows.size(); ++k)
        MarkRows(m_grid, RowMarkKind::Change, words[k], {rows[k]});
    if (rows == m_changedRows)
        return;
    for (const std::int16_t row : m_changedRows)
        update(MarkOfRow(m_grid, row));
    m_changedRows = std::move(rows);
    for (const std::int16_t row : m_changedRows)
        update(MarkOfRow(m_grid, row));
}

void FormMain::ShowChanges() {
    if (!m_changeList) {
        m_changeList = new ChangeListWindow(this);
        m_changeList->setAttribute(Qt::WA_DeleteOnClose);
    }
    UpdateChangeList();
    m_changeList->show();
    m_changeList->raise();
    m_changeList->activateWindow();
}

void FormMain::UpdateChangeList() {
    if (!m_changeList)
        return;
    const QString summary =
        !m_changedAt
            ? QStringLiteral("Nothing has changed in the report since Permora started.")
            : QStringLiteral("Changed at %1: %2.")
                  .arg(AtTime(*m_changedAt), QString::fromStdString(ChangeCounts(m_changes)));
    m_changeList->SetChanges(ChangeRowsOf(m_changes), summary);
}

void FormMain::ShowPathView() {
    if (m_pathView == nullptr)
        m_pathView = new PathView(
            this,
            [this](std::int16_t user, std::int16_t entry, const QString& note) {
                ShowFramedEntry(user, entry, note);
            },
            m_reportFailure);
    m_pathView->Open(FocusedPath());
}

void FormMain::ShowFramedEntry(std::int16_t user, std::int16_t entry, const QString& note) {
    UnmarkMatch();
    m_find.match = FindMatch{user, {entry}, 1, 1};
    m_grid.FindNote = note;
    MarkRows(m_grid, RowMarkKind::Frame, ClosestEntryWords(), {entry});
    UpdateMarkedRows();
    m_grid.CurrentUser = user;
    ShowCurrentUser(Display::Later);
    raise();
}

QString FormMain::FocusedPath() const {
    const auto user = FindUser(m_grid.CurrentUser);
    if (!user)
        return {};
    int row = 0;
    const QWidget* focus = QApplication::focusWidget();
    for (const GridColumn& column : kGridColumns) {
        const UserGrid::Column& labels = m_grid.*column.labels;
        if (const auto at = std::ranges::find(labels, focus);
            focus != nullptr && at != labels.end())
            row = static_cast<int>(at - labels.begin());
    }
    if (row == 0 && m_find.match && m_find.match->user == m_grid.CurrentUser &&
        !m_find.match->entries.empty())
        row = m_find.match->entries.front();
    if (row < 1 || row > EntryCount(**user))
        return {};
    return FromWindows1252((*user)->Paths[static_cast<std::size_t>(row)]);
}
