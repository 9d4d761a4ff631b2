// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/FormsRuntime.h"

#include "platform/Form.h"

#include <QEventLoop>

// Keeps at most one loaded window per name, built by its registered factory on the first show. A
// modal show waits in a nested event loop until unload() or end() quits it. Unloading the last
// window runs the end handler, which runs once at most.
FormsRuntime::FormsRuntime(EndHandler end)
    : m_end(std::move(end))
{}

FormsRuntime::~FormsRuntime()
{
    for (const QPointer<Form>& form : std::as_const(m_loaded))
        delete form.data();
}

void FormsRuntime::registerForm(const QString& name, Factory factory)
{
    m_factories.insert(name, std::move(factory));
}

Form* FormsRuntime::show(const QString& name)
{
    Form* form = load(name);
    if (!form)
        return nullptr;
    form->show();
    form->raise();
    form->activateWindow();
    return form;
}

void FormsRuntime::showModal(const QString& name)
{
    Form* form = load(name);
    if (!form)
        return;
    // Qt applies a change of modality only when a window is next shown, so this comes first.
    form->setWindowModality(Qt::ApplicationModal);
    show(name);
    if (!m_loaded.contains(name))
        return; // it went during its own Load
    QEventLoop loop;
    m_modalLoops.insert(form, &loop);
    loop.exec(QEventLoop::DialogExec);
    m_modalLoops.remove(form);
}

void FormsRuntime::unload(Form* form)
{
    // A Form_Unload that unloads its own window again stops here. The object name must equal the
    // registered name, or nothing is unloaded.
    if (!form || m_unloading.contains(form) || m_loaded.value(form->objectName()) != form)
        return;
    m_unloading.append(form);
    form->Form_Unload();
    m_unloading.removeOne(form);

    m_loaded.remove(form->objectName());
    form->stopTimers();
    form->hide();
    // The window may be unloading itself from one of its own handlers: it is deleted once that
    // handler has returned.
    form->deleteLater();
    if (QEventLoop* modal = m_modalLoops.value(form))
        modal->quit();
    // A window that Form_Unload showed is in the table by now and keeps the program running.
    if (m_loaded.isEmpty())
        end();
}

void FormsRuntime::unload(const QString& name)
{
    unload(loaded(name));
}

void FormsRuntime::end()
{
    if (m_ended)
        return;
    m_ended = true;
    for (QEventLoop* modal : std::as_const(m_modalLoops))
        modal->quit();
    m_end();
}

Form* FormsRuntime::loaded(const QString& name) const
{
    return m_loaded.value(name);
}

Form* FormsRuntime::load(const QString& name)
{
    if (Form* form = loaded(name))
        return form;
    const Factory factory = m_factories.value(name);
    if (!factory)
        return nullptr;
    Form* form = factory(*this);
    // Entered before Form_Load, so a handler that shows its own window finds this one and builds
    // no second.
    m_loaded.insert(name, form);
    form->Form_Load();
    return form;
}
