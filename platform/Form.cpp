// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Form.h"

#include "platform/CaptionFit.h"
#include "platform/FormBuilder.h"
#include "platform/FormsRuntime.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>
#include <QStyle>
#include <QTimer>

Form::Form(FormsRuntime& forms, FormDesign design)
    : m_forms(forms)
    , m_design(std::move(design))
{
    buildForm(*this, m_design);
}

void Form::centre()
{
    const QScreen* screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect area = screen->geometry();
    // By its frame, so a window nearly as large as the screen keeps its edges on it.
    const QSize framed = frameGeometry().size();
    move(area.x() + (area.width() - framed.width()) / 2, area.y() + (area.height() - framed.height()) / 2);
}

QSize Form::roomOnScreen() const
{
    const QScreen* screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return {QWIDGETSIZE_MAX, QWIDGETSIZE_MAX};
    // The frame is the window manager's, and known only once the window shows: the style's title
    // bar and frame are the nearest measure of it, taken twice over on each side to be safe.
    const int frame = 2 * style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, this);
    const int titleBar = style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, this);
    return screen->availableGeometry().size() - QSize(2 * frame, titleBar + 2 * frame);
}

QFont Form::designFont(const QString& controlName) const
{
    for (const ControlRow& control : m_design.controls) {
        if (control.name == controlName && control.pointSize > 0)
            return programFont(control.pointSize, control.bold);
    }
    return font();
}

void Form::setCaption(QWidget* control, const QString& caption)
{
    if (auto* label = qobject_cast<QLabel*>(control))
        label->setText(caption);
    else if (auto* button = qobject_cast<QAbstractButton*>(control))
        button->setText(caption);
    else if (auto* edit = qobject_cast<QLineEdit*>(control))
        edit->setText(caption);
    fitCaption(*control, designFont(control->objectName()));
}

void Form::stopTimers()
{
    for (QTimer* timer : findChildren<QTimer*>())
        timer->stop();
}

void Form::closeEvent(QCloseEvent* event)
{
    // The runtime decides when a window goes; one without a close box cannot be closed at all.
    event->ignore();
    if (m_design.controlBox)
        m_forms.unload(this);
}

void Form::keyPressEvent(QKeyEvent* event)
{
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    const QString& buttonName = enter                            ? m_design.defaultButton
                                : event->key() == Qt::Key_Escape ? m_design.cancelButton
                                                                 : QString();
    if (QAbstractButton* pressed = button(buttonName); pressed && pressed->isEnabled()) {
        pressed->click();
        return;
    }
    // Keys a window does not use go no further: no toolkit default may close it.
    event->accept();
}

QAbstractButton* Form::button(const QString& name) const
{
    return name.isEmpty() ? nullptr : findChild<QAbstractButton*>(name);
}

bool Form::blockedByModal() const
{
    const QWidget* modal = QApplication::activeModalWidget();
    return modal && modal != this;
}
