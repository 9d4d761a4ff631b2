// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/FormTable.h"

#include <QAbstractButton>
#include <QWidget>

class FormsRuntime;

// A window of the program. Its constructor builds the controls from the window's table (the
// design-time values); the runtime then runs Form_Load, and Form_Unload when it goes.
class Form : public QWidget
{
    Q_OBJECT

public:
    Form(FormsRuntime& forms, FormDesign design);

    virtual void Form_Load() {}
    virtual void Form_Unload() {}

    // Puts the window in the middle of its screen.
    void centre();
    // The most the window may be and still show whole on its screen, its title bar and frame
    // included.
    QSize roomOnScreen() const;
    // Called by the runtime as the window goes: its timers fire no more.
    void stopTimers();

protected:
    FormsRuntime& forms() const { return m_forms; }
    // The window's table, as it was built from.
    const FormDesign& formDesign() const { return m_design; }
    // The font a control has in the window's table.
    QFont designFont(const QString& controlName) const;
    // Shows a new caption on a control, whole.
    void setCaption(QWidget* control, const QString& caption);

    // Runs the handler when the button is clicked, unless a message box or another modal window
    // is up. The mouse and keys cannot reach a window such a box blocks, but a screen reader's
    // press action can, and the handler that is waiting on the box would go on in a window
    // already gone.
    template <typename Screen> void onClick(QAbstractButton* button, void (Screen::*handler)())
    {
        connect(button, &QAbstractButton::clicked, this, [this, handler] {
            if (!blockedByModal())
                (static_cast<Screen*>(this)->*handler)();
        });
    }

    template <typename Control> Control* control(const QString& name) const
    {
        auto* found = findChild<Control*>(name);
        Q_ASSERT_X(found, "Form::control", qPrintable(name));
        return found;
    }

    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    QAbstractButton* button(const QString& name) const;
    bool blockedByModal() const;

    FormsRuntime& m_forms;
    FormDesign m_design;
};
