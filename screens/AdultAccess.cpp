// SPDX-License-Identifier: GPL-3.0-or-later
#include "screens/AdultAccess.h"

#include "screens/ScreenServices.h"

#include "core/adult/AdultPin.h"
#include "platform/MessageBoxes.h"
#include "platform/PinDialog.h"

namespace {

// Guards adult actions with a PIN and lets the adult set, change or remove it. Each typed PIN goes
// from a prompt through the gate's check, and pinProblem turns the answer into text, where empty
// text means accepted. AdultLeave keeps a granted leave in m_granted, so later calls to granted()
// ask nothing, while setOrChangePin asks for the set PIN regardless. The prompts come from the
// services when supplied there, otherwise from one shared static object.
PinPrompts& promptsOf(ScreenServices& services)
{
    static QtPinPrompts toolkit;
    return services.pinPrompts ? *services.pinPrompts : toolkit;
}

std::string digits(const QString& pin)
{
    return pin.toStdString();
}

} // namespace

QString pinProblem(const PinAnswer& answer, const ScreenServices& services)
{
    switch (answer.verdict) {
    case PinVerdict::Accepted:
        return {};
    case PinVerdict::MustWait:
        return QString::fromStdString(waitText(answer.wait, services.wording));
    // A change that could not be saved would also read as a wrong PIN here; setOrChangePin picks
    // out NotSaved before it calls this function.
    case PinVerdict::Wrong:
    case PinVerdict::NotAllowed:
    case PinVerdict::NotSaved:
        break;
    }
    return AdultLeave::tr("That PIN is not right.");
}

bool askAdultPin(QWidget* parent, ScreenServices& services)
{
    PinGate* gate = services.adultPin;
    // A missing gate counts as no PIN set.
    if (!gate || !gate->isSet())
        return true;
    return promptsOf(services).askPin(
        parent, [gate, &services](const QString& pin) { return pinProblem(gate->check(digits(pin)), services); });
}

AdultLeave::AdultLeave(ScreenServices& services)
    : m_services(services)
{}

bool AdultLeave::granted(QWidget* over)
{
    // A refusal is not kept: the next call asks again.
    if (!m_granted)
        m_granted = askAdultPin(over, m_services);
    return m_granted;
}

bool AdultLeave::pinIsSet() const
{
    return m_services.adultPin && m_services.adultPin->isSet();
}

void AdultLeave::setOrChangePin(QWidget* over)
{
    PinGate* gate = m_services.adultPin;
    if (!gate)
        return;
    PinPrompts& prompts = promptsOf(m_services);
    const bool wasSet = gate->isSet();
    // The PIN set is asked every time, even with leave already granted: a child left alone with
    // the open window must not be able to choose a PIN of their own.
    QString current;
    if (wasSet && !prompts.askPin(over, [this, gate, &current](const QString& pin) {
            QString problem = pinProblem(gate->check(digits(pin)), m_services);
            // Only an accepted PIN is kept, to be handed to clear or change below.
            if (problem.isEmpty())
                current = pin;
            return problem;
        }))
        return;
    const NewPin chosen = prompts.askNewPin(over, wasSet);
    PinAnswer saved;
    switch (chosen.choice) {
    case NewPin::Choice::Cancelled:
        return;
    case NewPin::Choice::Removed:
        saved = gate->clear(digits(current));
        break;
    case NewPin::Choice::Chosen:
        saved = wasSet ? gate->change(digits(current), digits(chosen.pin)) : gate->set(digits(chosen.pin));
        break;
    }
    if (saved.verdict == PinVerdict::Accepted) {
        m_granted = true; // who chose the PIN is the adult
        return;
    }
    // Leave already granted stays as it was; a wait or a wrong PIN gets the same text as at the
    // prompt.
    m_services.messages.show(over, warningMessage(saved.verdict == PinVerdict::NotSaved
                                                      ? tr("The PIN could not be saved in the settings.")
                                                      : pinProblem(saved, m_services)));
}
