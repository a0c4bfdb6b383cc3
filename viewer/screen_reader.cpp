// SPDX-FileCopyrightText: 2026 The Permora developers
// SPDX-License-Identifier: MIT
#include "screen_reader.h"

#include <QAccessibleWidget>
#include <QAction>
#include <QKeySequence>
#include <QLabel>
#include <QWidget>
#include <algorithm>
#include <utility>

namespace {

// Qt's accessibility is a set of interfaces a program implements, so what a reader sees of
// the window and the name is said by two small implementations of them.

// The window: its labels on show in reading order, row by row and left to right ("User:" and
// the name, the titles, then each entry's row), where Qt would offer them in the order they
// were made, column by column. It leaves out the labels the grid hides: row 0 and the rows
// past the last entry.
struct WindowReading : QAccessibleWidget {
    explicit WindowReading(QWidget* window) : QAccessibleWidget(window, QAccessible::Window) {}

    QWidgetList Walked() const {
        QWidgetList walked;
        for (QObject* child : widget()->children())
            if (auto* part = qobject_cast<QWidget*>(child);
                part && !part->isWindow() && !part->isHidden())
                walked.append(part);
        // No two labels stand at one place, so their places order them fully.
        std::ranges::sort(walked, {},
                          [](const QWidget* part) { return std::pair(part->y(), part->x()); });
        return walked;
    }
    int childCount() const override { return static_cast<int>(Walked().size()); }
    QAccessibleInterface* child(int index) const override {
        const QWidgetList walked = Walked();
        return index >= 0 && index < walked.size()
                   ? QAccessible::queryAccessibleInterface(walked.at(index))
                   : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        return child ? static_cast<int>(Walked().indexOf(child->object())) : -1;
    }
};

// The name: read as its text, like any label, and pressed as it is clicked, by triggering the
// action the window gave it.
struct NameReading : QAccessibleWidget {
    explicit NameReading(QLabel* name) : QAccessibleWidget(name, QAccessible::StaticText) {}

    QLabel* Label() const { return static_cast<QLabel*>(widget()); }
    QAction* Pressed() const {
        const QList<QAction*> actions = Label()->actions();
        return actions.isEmpty() ? nullptr : actions.first();
    }
    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name && Label()->accessibleName().isEmpty())
            return Label()->text();
        return QAccessibleWidget::text(t);
    }
    QStringList actionNames() const override {
        return QStringList{pressAction()} + QAccessibleWidget::actionNames();
    }
    QString localizedActionDescription(const QString& action) const override {
        if (action == pressAction())
            return QStringLiteral("Shows the next user");
        return QAccessibleWidget::localizedActionDescription(action);
    }
    QStringList keyBindingsForAction(const QString& action) const override {
        if (action == pressAction() && Pressed() != nullptr)
            return {Pressed()->shortcut().toString(QKeySequence::NativeText)};
        return QAccessibleWidget::keyBindingsForAction(action);
    }
    void doAction(const QString& action) override {
        if (action != pressAction()) {
            QAccessibleWidget::doAction(action);
            return;
        }
        if (QAction* pressed = Pressed())
            pressed->trigger();
    }
};

QAccessibleInterface* ReadingOf(const QString& className, QObject* object) {
    if (className == QLatin1StringView("FormMain") && object->isWidgetType())
        return new WindowReading(static_cast<QWidget*>(object));
    if (className == QLatin1StringView("QLabel") &&
        object->objectName() == QLatin1StringView("LabelUser"))
        return new NameReading(static_cast<QLabel*>(object));
    return nullptr;
}

} // namespace

void ExposeToScreenReaders() {
    static const bool installed = [] {
        QAccessible::installFactory(ReadingOf);
        return true;
    }();
    (void)installed;
}
