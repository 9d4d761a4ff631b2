// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/FormBuilder.h"

#include "platform/AppIcon.h"
#include "platform/AppInfo.h"
#include "platform/CaptionButton.h"
#include "platform/CaptionFit.h"
#include "platform/TaskBar.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

namespace {

Qt::WindowFlags windowFlags(const FormDesign& design)
{
    // Customised, so the toolkit adds no button of its own (minimise, maximise, close).
    Qt::WindowFlags flags = (design.inTaskBar ? Qt::Window : offTaskBarWindowType()) | Qt::CustomizeWindowHint;
    const bool titleBar = design.border != Border::None && (!design.caption.isEmpty() || design.controlBox);
    if (!titleBar)
        return flags | Qt::FramelessWindowHint;
    flags |= Qt::WindowTitleHint;
    if (design.controlBox)
        flags |= Qt::WindowCloseButtonHint;
    return flags;
}

Qt::Alignment alignment(Align align)
{
    switch (align) {
    case Align::Right:
        return Qt::AlignRight | Qt::AlignVCenter;
    case Align::Center:
        return Qt::AlignCenter;
    case Align::Left:
        break;
    }
    return Qt::AlignLeft | Qt::AlignVCenter;
}

QWidget* makeControl(const ControlRow& control, QWidget* container)
{
    switch (control.kind) {
    case ControlKind::Frame:
        return new QGroupBox(control.caption, container);
    case ControlKind::Option: {
        auto* option = new QRadioButton(control.caption, container);
        option->setChecked(control.on);
        return option;
    }
    case ControlKind::Button: {
        auto* button = new CaptionButton(control.caption, container);
        // A focused button takes Enter for itself, as buttons do on Windows.
        button->setAutoDefault(true);
        return button;
    }
    case ControlKind::Label: {
        auto* label = new QLabel(control.caption, container);
        label->setAlignment(alignment(control.align));
        label->setWordWrap(true);
        return label;
    }
    case ControlKind::TextBox: {
        auto* edit = new QLineEdit(control.caption, container);
        edit->setAlignment(alignment(control.align));
        return edit;
    }
    case ControlKind::Picture: {
        auto* picture = new QLabel(container);
        picture->setAccessibleName(AppInfo::title());
        picture->setPixmap(appIconPixmap(QSize(pixelsFromTwips(control.width), pixelsFromTwips(control.height))));
        return picture;
    }
    case ControlKind::Line: {
        auto* line = new QFrame(container);
        line->setFrameShape(QFrame::HLine);
        line->setFrameShadow(QFrame::Sunken);
        return line;
    }
    }
    return nullptr;
}

void placeControl(QWidget& widget, const ControlRow& control)
{
    widget.setObjectName(control.name);
    widget.setGeometry(pixelsFromTwips(control.left), pixelsFromTwips(control.top), pixelsFromTwips(control.width),
                       pixelsFromTwips(control.height));
    fitCaption(widget, control.pointSize > 0 ? programFont(control.pointSize, control.bold) : widget.font());
}

bool takesFocus(const QWidget* widget)
{
    return widget && (widget->focusPolicy() & Qt::TabFocus);
}

// A window's focus chain follows the order in which its controls joined it, so each control
// of the tab order rejoins in turn. (Qt 6.4's setTabOrder() cannot move a control ahead of one
// that precedes it in the same frame.)
void setTabOrder(QWidget& form, const FormDesign& design)
{
    for (const QString& name : design.tabOrder) {
        auto* widget = form.findChild<QWidget*>(name);
        if (!takesFocus(widget))
            continue;
        QWidget* container = widget->parentWidget();
        widget->setParent(nullptr);
        widget->setParent(container);
        widget->show();
    }
}

// The first control of the tab order that can take the focus.
QWidget* firstInTabOrder(const QWidget& form, const FormDesign& design)
{
    for (const QString& name : design.tabOrder) {
        auto* widget = form.findChild<QWidget*>(name);
        if (takesFocus(widget))
            return widget;
    }
    return nullptr;
}

} // namespace

QFont programFont(double pointSize, bool bold)
{
    QFont font;
    // After "Jester", a face drawn for young readers, with digits no child can mistake; where
    // neither is installed, the toolkit's own face.
    font.setFamilies({QStringLiteral("Jester"), QStringLiteral("Andika")});
    if (pointSize > 0)
        font.setPointSizeF(pointSize);
    font.setBold(bold);
    return font;
}

void buildForm(QWidget& form, const FormDesign& design)
{
    form.setObjectName(design.name);
    form.setWindowFlags(windowFlags(design));
    if (!design.inTaskBar)
        keepOffTaskBar(form);
    form.setWindowTitle(design.caption);
    form.setFont(programFont(0, false));
    const QSize size(pixelsFromTwips(design.width), pixelsFromTwips(design.height));
    // A window laid out by Qt's layouts has no size in its table: they give it one.
    if (!size.isEmpty() && design.border == Border::Sizable)
        form.resize(size);
    else if (!size.isEmpty())
        form.setFixedSize(size);

    for (const ControlRow& control : design.controls) {
        QWidget* container = control.container.isEmpty() ? &form : form.findChild<QWidget*>(control.container);
        Q_ASSERT_X(container, "buildForm", qPrintable(control.container));
        if (QWidget* widget = makeControl(control, container))
            placeControl(*widget, control);
    }
    setTabOrder(form, design);
    if (QWidget* first = firstInTabOrder(form, design))
        first->setFocus();
}
