// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>

// The moments of a share where a program may be killed or a folder may fail, so that tests can
// stop it there (a hook that ends the process, or throws as a full folder does).
enum class ShareStep {
    FileWritten, // a file is whole under its temporary name
    FileInPlace, // renamed to its own name
    MarksMoved,  // the record knows it was published
    FileTaken,   // another computer's file was taken in
};

struct ShareHooks
{
    std::function<void(ShareStep)> at;

    void operator()(ShareStep step) const
    {
        if (at)
            at(step);
    }
};
