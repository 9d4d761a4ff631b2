// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QHash>
#include <QPointer>
#include <QString>

#include <functional>

class Form;
class QEventLoop;

// Loads, shows and unloads the program's windows by name, and ends the program when the last
// one goes. Windows never reach each other except through here.
class FormsRuntime
{
public:
    using Factory = std::function<Form*(FormsRuntime&)>;
    using EndHandler = std::function<void()>;

    explicit FormsRuntime(EndHandler end);
    ~FormsRuntime();
    FormsRuntime(const FormsRuntime&) = delete;
    FormsRuntime& operator=(const FormsRuntime&) = delete;

    void registerForm(const QString& name, Factory factory);

    // Loads the window if it is not loaded yet (running its Form_Load), shows it and brings it
    // forward.
    Form* show(const QString& name);
    // Shows the window and returns once it has been unloaded.
    void showModal(const QString& name);
    // Runs the window's Form_Unload, then removes it. A later show loads it afresh.
    void unload(Form* form);
    void unload(const QString& name);
    // Stops the program at once; no window's Form_Unload runs.
    void end();

    Form* loaded(const QString& name) const;
    bool ended() const { return m_ended; }

private:
    Form* load(const QString& name);

    EndHandler m_end;
    QHash<QString, Factory> m_factories;
    QHash<QString, QPointer<Form>> m_loaded;
    QHash<Form*, QEventLoop*> m_modalLoops;
    QList<Form*> m_unloading;
    bool m_ended = false;
};
