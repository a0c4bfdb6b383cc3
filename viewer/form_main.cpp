// SPDX-FileCopyrightText: 2026 The Permora developers
// SPDX-License-Identifier: MIT
#include "form_main.h"

#include "about_box.h"
#include "code_page_text.h"
#include "find_box.h"
#include "find_text.h"
#include "grid_columns.h"
#include "grid_paint.h"
#include "load_report.h"
#include "path_view.h"
#include "platform.h"
#include "reload.h"
#include "report_location.h"
#include "row_marks.h"
#include "screen_reader.h"
#include "title_font.h"
#include "user_copy.h"
#include "user_list.h"
#include "user_view.h"
#include "window_frame.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QLabel>
#include <QLocale>
#include <QMimeData>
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
    LoadAndShow();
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
    if (!m_grid.CutNote.isEmpty()) {
        painter.setPen(TextColourOf(TextColour::Orange));
        painter.drawText(kCutNoteRect, Qt::AlignLeft | Qt::AlignVCenter, m_grid.CutNote);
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
    MarkRows(m_grid, MatchedRowWords(), match.entries);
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
    UnmarkRows(m_grid, MatchedRowWords());
    UnmarkRows(m_grid, ClosestEntryWords());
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
    // The data shares the copy's strings, so the clipboard holds them and no more.
    auto* mime = new QMimeData;
    mime->setText(copied->text);
    mime->setHtml(copied->html);
    QGuiApplication::clipboard()->setMimeData(mime); // which owns it from here
}

void FormMain::ShowCurrentUser(Display display) {
    const QString note = m_grid.CutNote;
    auto shown = ShowUser(m_grid);
    if (m_grid.CutNote != note)
        update(kCutNoteRect);
    // A user with more paths than rows is told in a box at the first display alone, once the
    // window is up (TellStartupCut); from then on the note beside the name tells it, and no
    // box the user did not ask for takes the keys and letters meant for the view.
    if (shown || (display == Display::Later && shown.error().kind == LoadFailure::Kind::NoSuchRow))
        return;
    if (shown.error().kind == LoadFailure::Kind::NoSuchRow)
        m_startupCut = shown.error();
    else
        ReportFailure(shown.error());
}

void FormMain::LoadAndShow() {
    auto loaded = LoadReport();
    m_readAt = QDateTime::currentDateTime();
    if (!loaded) {
        ReportFailure(loaded.error());
        return;
    }
    ShowCurrentUser(Display::First);
}

void FormMain::Reload() {
    if (UserCount() == 0) {
        // Nothing is on show to keep: the view starts empty, as at start.
        const QString note = m_grid.CutNote;
        ShowNoUser(m_grid);
        if (m_grid.CutNote != note)
            update(kCutNoteRect);
    }
    ReloadResult reloaded = ReloadReport(ReportLocation(), m_grid.CurrentUser);
    if (reloaded.previousKept) {
        ReportFailure(StillShown(std::move(*reloaded.failure), m_readAt));
        return;
    }
    m_readAt = QDateTime::currentDateTime();
    UnmarkMatch(); // the marks were of the list as it was
    if (m_pathView != nullptr)
        m_pathView->Rebuild();
    m_grid.CurrentUser = reloaded.user;
    if (reloaded.failure) {
        ReportFailure(*reloaded.failure);
        return;
    }
    ShowCurrentUser(Display::Later);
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
    MarkRows(m_grid, ClosestEntryWords(), {entry});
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
