// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <optional>

class QWidget;

// What the program asks of the user besides a message box: a name, a file to save. Tests pass
// a fake that answers as scripted.
class Prompts
{
public:
    virtual ~Prompts() = default;

    // A line of text; nothing when cancelled.
    virtual std::optional<QString> askText(QWidget* parent, const QString& title, const QString& label,
                                           const QString& text) = 0;
    // Where to save a file; nothing when cancelled. `fileName` is the name first offered, made
    // valid here (it may hold a player's name); `filter` as Qt's file dialogs take it.
    virtual std::optional<QString> askSaveFile(QWidget* parent, const QString& title, const QString& fileName,
                                               const QString& filter) = 0;
    // A folder; nothing when cancelled. `folder` is the one first shown, if any.
    virtual std::optional<QString> askFolder(QWidget* parent, const QString& title, const QString& folder) = 0;
};

// The toolkit's own dialogs.
class QtPrompts final : public Prompts
{
public:
    std::optional<QString> askText(QWidget* parent, const QString& title, const QString& label,
                                   const QString& text) override;
    std::optional<QString> askSaveFile(QWidget* parent, const QString& title, const QString& fileName,
                                       const QString& filter) override;
    std::optional<QString> askFolder(QWidget* parent, const QString& title, const QString& folder) override;
};
