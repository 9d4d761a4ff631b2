// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/QtMessageBoxes.h"

#include "platform/AppInfo.h"

#include <QMessageBox>

namespace {

// Qt names the standard buttons with these texts of its own. The program's translations carry
// them too, for a Qt that comes without its translations (a static build on Windows).
[[maybe_unused]] constexpr const char* standardButtons[] = {
    QT_TRANSLATE_NOOP("QPlatformTheme", "OK"),
    QT_TRANSLATE_NOOP("QPlatformTheme", "&Yes"),
    QT_TRANSLATE_NOOP("QPlatformTheme", "&No"),
};

} // namespace

Message warningMessage(const QString& text)
{
    return {text, AppInfo::title(), MessageButtons::Ok, MessageIcon::Exclamation};
}

void fillMessageBox(QMessageBox& box, const Message& message)
{
    box.setWindowTitle(message.title);
    box.setTextFormat(Qt::PlainText);
    box.setText(message.text);
    box.setIcon(message.icon == MessageIcon::Exclamation ? QMessageBox::Warning : QMessageBox::NoIcon);
    if (message.buttons == MessageButtons::YesNo) {
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        box.setDefaultButton(message.defaultAnswer == MessageAnswer::No ? QMessageBox::No : QMessageBox::Yes);
    } else {
        box.setStandardButtons(QMessageBox::Ok);
    }
}

MessageAnswer QtMessageBoxes::show(QWidget* parent, const Message& message)
{
    QMessageBox box(parent);
    fillMessageBox(box, message);
    const int pressed = box.exec();
    if (message.buttons == MessageButtons::Ok)
        return MessageAnswer::Ok;
    return pressed == QMessageBox::Yes ? MessageAnswer::Yes : MessageAnswer::No;
}
