// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Whether statfs's f_type `type` names a file system on another computer.
bool isNetworkFileSystem(unsigned long type);
