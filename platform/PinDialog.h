// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>
#include <QString>

#include <functional>

class QDialogButtonBox;
class QFormLayout;
class QLabel;
class QLineEdit;
class QPushButton;

// What is said of a PIN typed: nothing when it is taken, else why not ("That PIN is not right.").
using PinCheck = std::function<QString(const QString& pin)>;

struct NewPin
{
    enum class Choice { Cancelled, Chosen, Removed };
    Choice choice = Choice::Cancelled;
    QString pin; // with Chosen: 4 to 8 digits, typed twice alike
};

// The adult's PIN asked of the user. Tests pass a fake that types as scripted.
class PinPrompts
{
public:
    virtual ~PinPrompts() = default;
    // Asks for the PIN until `check` takes one (true) or the adult gives up (false).
    virtual bool askPin(QWidget* parent, const PinCheck& check) = 0;
    // A new PIN, typed twice alike; with `removable`, the adult may remove the PIN instead.
    virtual NewPin askNewPin(QWidget* parent, bool removable) = 0;
};

// One dialog for both: the PIN, or a new PIN and the same again. The fields show a dot for each
// digit, take digits only, and are named for a screen reader; what is wrong is said beneath them.
class PinDialog final : public QDialog
{
    Q_OBJECT

public:
    // Asks for the PIN; OK closes it only once `check` takes what was typed.
    PinDialog(QWidget* parent, PinCheck check);
    // Asks for a new PIN twice; with `removable`, offers to remove the PIN.
    PinDialog(QWidget* parent, bool removable);

    QString pin() const;
    bool removed() const { return m_removed; }

private:
    PinDialog(QWidget* parent, const QString& title, const QString& says);
    QLineEdit* addField(const QString& name, const QString& caption, const QString& spokenName);
    void finishLayout();
    void ok_Click();
    void remove_Click();
    void say(const QString& problem);

    PinCheck m_check;
    bool m_removed = false;
    QLabel* lblSays = nullptr;
    QLineEdit* txtPin = nullptr;
    QLineEdit* txtRepeat = nullptr;
    QLabel* lblProblem = nullptr;
    QDialogButtonBox* m_buttons = nullptr;
    QFormLayout* m_fields = nullptr;
};

// The toolkit's dialog.
class QtPinPrompts final : public PinPrompts
{
public:
    bool askPin(QWidget* parent, const PinCheck& check) override;
    NewPin askNewPin(QWidget* parent, bool removable) override;
};
