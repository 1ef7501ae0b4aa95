// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "wizards/Insertion.h"

// Whether the caret stands inside a FORM, and how form elements go in with or without a new one.
namespace EnclosingForm {

// `caretLine` is 0-based. Case-sensitive: "<form " in lower case is no form tag.
bool isInside(const QStringList &lines, int caretLine);

inline const QString questionCaption = QStringLiteral("Informacja!");
inline const QString questionText = QStringLiteral(
    "Każdy element formularza powinien być wstawiony pomiędzy znacznikami <FORM>.\r\n"
    "Czy chcesz zdefiniować znacznik <FORM> ?");

// A select block on its own, selected whole.
Insertion selectBlock(const QString &block);
// Form tag, select block and "</FORM>", with the block selected.
Insertion selectBlockInForm(const QString &formTag, const QString &block);
// Form tag, text area and "</FORM>", with the caret just before "</TEXTAREA>".
Insertion textAreaInForm(const QString &formTag, const QString &openText);
// Form tag, element and "</FORM>", with the element selected.
Insertion elementInForm(const QString &formTag, const QString &element);
// Form tag, the generator's own text and "</FORM>", caret at the end.
Insertion formWithBody(const QString &formTag, const QString &body);

} // namespace EnclosingForm
