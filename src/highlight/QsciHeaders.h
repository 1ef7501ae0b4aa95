// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// QScintilla's headers use the bare Qt keywords that this project switches off.
#ifndef slots
#define slots Q_SLOTS
#define signals Q_SIGNALS
#define NOTARION_QSCI_KEYWORDS
#endif

#include <Qsci/qscicommand.h>
#include <Qsci/qscicommandset.h>
#include <Qsci/qscilexercustom.h>
#include <Qsci/qsciscintilla.h>

#ifdef NOTARION_QSCI_KEYWORDS
#undef slots
#undef signals
#undef NOTARION_QSCI_KEYWORDS
#endif
