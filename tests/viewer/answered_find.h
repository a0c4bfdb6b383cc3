// SPDX-FileCopyrightText: 2026 The Permora developers
// SPDX-License-Identifier: MIT
#pragma once

// The find box answered as a person answers it, for the tests of the window.

#include <QApplication>
#include <QInputDialog>
#include <QLineEdit>
#include <QString>
#include <QTest>
#include <QTimer>
#include <algorithm>

// A person at the find box: waits until it is up, reads what it offers, types `typed` over it
// and presses Enter, or with `cancel` presses Escape. Answers every box while it lives.
struct AnsweredFind {
    QString typed;
    bool cancel = false;
    int asked = 0;
    QString offered, selected; // the box's text as it came up, and what of it was selected
    QTimer answer;

    AnsweredFind() {
        answer.setInterval(10);
        QObject::connect(&answer, &QTimer::timeout, [this] {
            auto* box = qobject_cast<QInputDialog*>(QApplication::activeModalWidget());
            if (box == nullptr)
                return;
            ++asked;
            auto* edit = box->findChild<QLineEdit*>();
            offered = edit->text();
            selected = edit->selectedText();
            if (cancel) {
                QTest::keyClick(edit, Qt::Key_Escape);
                return;
            }
            // Over the selected text; what a key of its own cannot type (a letter past ASCII,
            // a tab, which the Tab key would take to the buttons) goes in as a paste.
            if (std::ranges::all_of(typed,
                                    [](QChar c) { return c.unicode() < 0x80 && c.isPrint(); }))
                QTest::keyClicks(edit, typed);
            else
                edit->insert(typed);
            QTest::keyClick(edit, Qt::Key_Return);
        });
        answer.start();
    }
};
