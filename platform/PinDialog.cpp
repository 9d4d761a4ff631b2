// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/PinDialog.h"

#include "core/adult/AdultPin.h"

#include <QAccessible>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

// Runs one modal PIN prompt in two modes, told apart by whether m_check is set: asking for an
// existing PIN, or choosing a new one typed twice. Both public constructors delegate here for the
// labels and buttons, add their own fields, then call finishLayout, which needs txtPin to exist.
// ok_Click decides whether the dialog may close. QtPinPrompts runs the dialog on the stack and
// reads the outcome from it after exec returns.
PinDialog::PinDialog(QWidget* parent, const QString& title, const QString& says)
    : QDialog(parent)
{
    setObjectName(u"dlgPin"_s);
    setWindowTitle(title);
    lblSays = new QLabel(says, this);
    lblSays->setObjectName(u"lblSays"_s);
    lblSays->setWordWrap(true);
    m_fields = new QFormLayout;
    lblProblem = new QLabel(this);
    lblProblem->setObjectName(u"lblProblem"_s);
    lblProblem->setTextFormat(Qt::PlainText);
    lblProblem->setWordWrap(true);
    m_buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    m_buttons->button(QDialogButtonBox::Ok)->setObjectName(u"btnOk"_s);
    m_buttons->button(QDialogButtonBox::Cancel)->setObjectName(u"btnCancel"_s);
    connect(m_buttons, &QDialogButtonBox::accepted, this, &PinDialog::ok_Click);
    connect(m_buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

// txtRepeat stays null in this mode, which is why ok_Click tests it before clearing.
PinDialog::PinDialog(QWidget* parent, PinCheck check)
    : PinDialog(parent, tr("Adult PIN"), tr("This is for an adult. Type the PIN to go on."))
{
    m_check = std::move(check);
    txtPin = addField(u"txtPin"_s, tr("&PIN:"), tr("PIN"));
    finishLayout();
}

PinDialog::PinDialog(QWidget* parent, bool removable)
    : PinDialog(parent, tr("Adult PIN"),
                tr("Choose a PIN of 4 to 8 digits. Adding, renaming and removing players and changing "
                   "their settings will ask for it."))
{
    // m_check is left empty here, and that sends ok_Click to its own tests of the new PIN.
    txtPin = addField(u"txtNewPin"_s, tr("&New PIN:"), tr("New PIN"));
    txtRepeat = addField(u"txtRepeatPin"_s, tr("Re&peat it:"), tr("Repeat the new PIN"));
    if (removable) {
        // A button with the destructive role triggers neither accepted nor rejected, so it needs
        // its own connection.
        QPushButton* remove = m_buttons->addButton(tr("&Remove the PIN"), QDialogButtonBox::DestructiveRole);
        remove->setObjectName(u"btnRemovePin"_s);
        connect(remove, &QPushButton::clicked, this, &PinDialog::remove_Click);
    }
    finishLayout();
}

QLineEdit* PinDialog::addField(const QString& name, const QString& caption, const QString& spokenName)
{
    auto* field = new QLineEdit(this);
    field->setObjectName(name);
    field->setAccessibleName(spokenName);
    field->setEchoMode(QLineEdit::Password);
    // Only the upper bound is held while typing; too short a PIN is reported when OK is pressed.
    field->setMaxLength(8);
    // ASCII digits only: the keypad's, the top row's; no letter, no other script's digits.
    field->setValidator(new QRegularExpressionValidator(QRegularExpression(u"[0-9]{0,8}"_s), field));
    field->setInputMethodHints(Qt::ImhDigitsOnly | Qt::ImhHiddenText | Qt::ImhSensitiveData | Qt::ImhNoPredictiveText);
    auto* label = new QLabel(caption, this);
    label->setBuddy(field);
    m_fields->addRow(label, field);
    return field;
}

void PinDialog::finishLayout()
{
    auto* column = new QVBoxLayout(this);
    column->addWidget(lblSays);
    column->addLayout(m_fields);
    column->addWidget(lblProblem);
    column->addWidget(m_buttons);
    // Keeps the dialog at its size hint, so it resizes when a problem text appears.
    column->setSizeConstraint(QLayout::SetFixedSize);
    // A word-wrapped label could otherwise settle on a narrow, tall shape, since the dialog cannot
    // be widened by hand.
    lblSays->setMinimumWidth(lblSays->fontMetrics().averageCharWidth() * 50);
    txtPin->setFocus();
}

QString PinDialog::pin() const
{
    return txtPin->text();
}

void PinDialog::say(const QString& problem)
{
    lblProblem->setText(problem);
    txtPin->setAccessibleDescription(problem); // heard again when the focus comes back to the field
    // The focus is not on this label, so a screen reader is told of the new text by an alert.
    QAccessibleEvent alert(lblProblem, QAccessible::Alert);
    QAccessible::updateAccessibility(&alert);
}

// An empty problem means the PIN is taken. If 1234 is repeated as 1243, only the repeat is cleared
// and 1234 stays; after other problems every field is emptied.
void PinDialog::ok_Click()
{
    QString problem;
    if (m_check) {
        problem = m_check(txtPin->text());
    } else if (!isValidPin(txtPin->text().toStdString())) {
        problem = tr("A PIN has 4 to 8 digits.");
    } else if (txtRepeat->text() != txtPin->text()) {
        problem = tr("The two PINs are not the same.");
        txtRepeat->clear();
        txtRepeat->setFocus();
        say(problem);
        return;
    }
    if (problem.isEmpty()) {
        accept();
        return;
    }
    // Said before the focus moves, so the field already carries its description when it is
    // focused.
    say(problem);
    txtPin->clear();
    if (txtRepeat)
        txtRepeat->clear();
    txtPin->setFocus();
}

// Closes as accepted too, so askNewPin has to look at removed() before it uses pin().
void PinDialog::remove_Click()
{
    m_removed = true;
    accept();
}

bool QtPinPrompts::askPin(QWidget* parent, const PinCheck& check)
{
    PinDialog dialog(parent, check);
    return dialog.exec() == QDialog::Accepted;
}

NewPin QtPinPrompts::askNewPin(QWidget* parent, bool removable)
{
    PinDialog dialog(parent, removable);
    // A default NewPin carries Choice::Cancelled.
    if (dialog.exec() != QDialog::Accepted)
        return {};
    if (dialog.removed())
        return {NewPin::Choice::Removed, {}};
    return {NewPin::Choice::Chosen, dialog.pin()};
}
