// SPDX-License-Identifier: GPL-3.0-or-later
#include "wizards/WizardCommands.h"

#include "platform/DialogService.h"
#include "wizards/ConstructTemplates.h"
#include "wizards/EnclosingForm.h"
#include "wizards/HtmlFormatting.h"
#include "wizards/InsertWrapped.h"
#include "wizards/SelectList.h"
#include "wizards/TFInneDlg.h"
#include "wizards/TFSelectDlg.h"
#include "wizards/TFTextDlg.h"
#include "wizards/TFormularzDlg.h"
#include "wizards/TJSAlarmDlg.h"
#include "wizards/TJSOknoDlg.h"
#include "wizards/TNoScriptDlg.h"
#include "wizards/TSkryptDlg.h"
#include "wizards/TextTarget.h"

namespace WizardCommands {

namespace {

// The target pane is fixed before any dialog opens, but caretColumn is read after the dialog
// closes. An empty or cancelled result inserts nothing.
void insertDialogBlock(WizardPanes &panes, int code)
{
    // The pane is the one in force when the command came; the column is read after the dialog.
    TextTarget &target = panes.focusedOrBody();
    QWidget *parent = panes.dialogParent();
    std::optional<Insertion> insertion;
    if (code == ConstructTemplates::ScriptHeader) {
        if (const auto values = TSkryptDlg::ask(parent))
            insertion = ScriptBlock::header(*values, target.caretColumn());
    } else if (code == ConstructTemplates::NoScript) {
        if (const auto values = TNoScriptDlg::ask(TNoScriptDlg::Mode::NoScript, parent))
            insertion = ScriptBlock::noScript(values->text);
    } else if (const auto values = TNoScriptDlg::ask(TNoScriptDlg::Mode::Comment, parent)) {
        insertion = ScriptBlock::comment(values->text, values->commentMode, target.caretColumn());
    }
    if (insertion && !insertion->text.isEmpty())
        applyInsertion(target, *insertion);
}

// Inside means the caret is already in a form. Alone means the user declined a new form. InNewForm
// means a form tag was entered. Cancelled means nothing is inserted.
enum class FormAnswer { Inside, Alone, InNewForm, Cancelled };

// Whether an element goes in as it is, wrapped in a new form (whose tag is then `formTag`),
// or not at all.
FormAnswer placeInForm(WizardPanes &panes, QString &formTag)
{
    // The caret line is 1-based and the lines list is 0-based, hence the -1.
    TextTarget &target = panes.lastFocused();
    if (EnclosingForm::isInside(target.lines(), target.caretLine() - 1))
        return FormAnswer::Inside;
    // No inserts the element without a form. None, a closed question, cancels. Yes goes on to ask
    // for the form tag.
    switch (Confirm(EnclosingForm::questionCaption, EnclosingForm::questionText)) {
    case DialogService::Answer::No:
        return FormAnswer::Alone;
    case DialogService::Answer::None:
        return FormAnswer::Cancelled;
    case DialogService::Answer::Yes:
        break;
    }
    // false drops the elements page, so only the form tag is asked for.
    const auto form = TFormularzDlg::ask(false, panes.dialogParent());
    if (!form)
        return FormAnswer::Cancelled;
    // The :: is needed because the formTag parameter hides the free function of the same name.
    formTag = ::formTag(form->tag);
    return FormAnswer::InNewForm;
}

} // namespace

// Dialog codes are handled first. Then codes with an open and close pair wrap the last focused
// pane. Anything else becomes a template at the caret column of the focused or body pane, and a
// code with neither pair nor template inserts nothing.
void WarunekIfElse1Click(WizardPanes &panes, int code)
{
    switch (code) {
    case ConstructTemplates::ScriptHeader:
    case ConstructTemplates::NoScript:
    case ConstructTemplates::Comment:
        insertDialogBlock(panes, code);
        return;
    default:
        break;
    }
    if (const auto pair = ConstructTemplates::wrapPair(code)) {
        InsertWrapped(panes.lastFocused(), pair->open, pair->close);
        return;
    }
    TextTarget &target = panes.focusedOrBody();
    if (const auto insertion = ConstructTemplates::insertion(code, target.caretColumn()))
        applyInsertion(target, *insertion);
}

// Codes without a tag pair are ignored.
void Przycisk_BoldClick(WizardPanes &panes, int code)
{
    if (const auto pair = HtmlFormatting::tags(code))
        InsertWrapped(panes.lastFocused(), pair->open, pair->close);
}

// The call goes in as the opening text with an empty closing text.
void Przycisk_JS_OknoClick(WizardPanes &panes)
{
    if (const auto values = TJSOknoDlg::ask(panes.dialogParent()))
        InsertWrapped(panes.lastFocused(), windowOpenCall(*values), QString());
}

void Przycisk_JS_AlertClick(WizardPanes &panes)
{
    if (const auto values = TJSAlarmDlg::ask(panes.dialogParent()))
        InsertWrapped(panes.lastFocused(), dialogBoxCall(*values), QString());
}

// When elements were composed, the whole form with its body is inserted in one piece. Otherwise
// the tag plus CR LF and </FORM> are passed as the opening and closing text.
void Przycisk_FormyClick(WizardPanes &panes)
{
    const auto values = TFormularzDlg::ask(true, panes.dialogParent());
    if (!values)
        return;
    const QString tag = formTag(values->tag);
    if (!values->body.isEmpty())
        applyInsertion(panes.lastFocused(), EnclosingForm::formWithBody(tag, values->body));
    else
        InsertWrapped(panes.lastFocused(), tag + QStringLiteral("\r\n"), QStringLiteral("</FORM>"));
}

// The select dialog comes first, then the placement question. Cancelling the question or the form
// dialog discards the select values. Inside and Alone insert the same block.
void Przycisk_FSelectClick(WizardPanes &panes)
{
    const auto values = TFSelectDlg::ask(panes.dialogParent());
    if (!values)
        return;
    const QString block = SelectList::block(*values);
    QString form;
    switch (placeInForm(panes, form)) {
    case FormAnswer::Inside:
    case FormAnswer::Alone:
        applyInsertion(panes.lastFocused(), EnclosingForm::selectBlock(block));
        break;
    case FormAnswer::InNewForm:
        applyInsertion(panes.lastFocused(), EnclosingForm::selectBlockInForm(form, block));
        break;
    case FormAnswer::Cancelled:
        break;
    }
}

// Outside a new form the opening tag and textAreaClose go to InsertWrapped; in a new form the
// opening tag is placed by EnclosingForm::textAreaInForm.
void Przycisk_FTextClick(WizardPanes &panes)
{
    const auto values = TFTextDlg::ask(panes.dialogParent());
    if (!values)
        return;
    const QString open = textAreaOpen(*values);
    QString form;
    switch (placeInForm(panes, form)) {
    case FormAnswer::Inside:
    case FormAnswer::Alone:
        InsertWrapped(panes.lastFocused(), open, textAreaClose);
        break;
    case FormAnswer::InNewForm:
        applyInsertion(panes.lastFocused(), EnclosingForm::textAreaInForm(form, open));
        break;
    case FormAnswer::Cancelled:
        break;
    }
}

// The element goes in as opening text with an empty closing text unless it is placed in a new
// form.
void Przycisk_FInneClick(WizardPanes &panes)
{
    const auto values = TFInneDlg::ask(panes.dialogParent());
    if (!values)
        return;
    const QString element = InputElement::tag(*values);
    QString form;
    switch (placeInForm(panes, form)) {
    case FormAnswer::Inside:
    case FormAnswer::Alone:
        InsertWrapped(panes.lastFocused(), element, QString());
        break;
    case FormAnswer::InNewForm:
        applyInsertion(panes.lastFocused(), EnclosingForm::elementInForm(form, element));
        break;
    case FormAnswer::Cancelled:
        break;
    }
}

} // namespace WizardCommands
