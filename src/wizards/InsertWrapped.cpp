// SPDX-License-Identifier: GPL-3.0-or-later
#include "wizards/InsertWrapped.h"

#include "platform/DialogService.h"
#include "wizards/TextTarget.h"

// Puts an Insertion into an editor: the text replaces the selection, then the range is measured
// back from the caret, which now stands at the end of the inserted text. Wstawx builds the wrap
// around the editor's current selection, and InsertWrapped also moves the focus to the editor.
void applyInsertion(TextTarget &target, const Insertion &insertion)
{
    target.replaceSelection(insertion.text);
    const int end = target.caretPosition();
    // With back and selectLength both 0, the caret stays at the end and no selection is set.
    if (insertion.back != 0 || insertion.selectLength != 0)
        target.setSelection(end - insertion.back, insertion.selectLength);
}

void Wstawx(TextTarget &target, const QString &open, const QString &close)
{
    applyInsertion(target, wrapInsertion(target.selectedText(), open, close));
}

void InsertWrapped(TextTarget &target, const QString &open, const QString &close)
{
    Wstawx(target, open, close);
    // The warning appears when the editor cannot take the focus.
    if (!target.takeFocus())
        ShowNotice(DialogService::Icon::Warning, QStringLiteral("Uwaga!"),
                   QStringLiteral("Proszę zmienić zakładkę na \"Edytor\"!"));
}
