/*
 * Shows the dialog through Platform::MessageDialogs() and maps the button it reports back to one
 * of the dialog's own three buttons.
 */
#include "platform/MessageDialog.h"

// OK starts visible and default; Cancel starts hidden but marked as the cancel button; "Don't
// Save" starts hidden.
MessageDialog::MessageDialog()
    : ActionButton{QStringLiteral("OK"), true, false, true},
      CancelButton{QStringLiteral("Cancel"), false, true, false},
      AlternateActionButton{QStringLiteral("Don't Save"), false, false, false}
{
}

const MessageDialogButton& MessageDialog::ShowModal()
{
    switch (Platform::MessageDialogs().ShowModal(*this)) {
    case Platform::DialogButton::Cancel:
        return CancelButton;
    case Platform::DialogButton::Alternate:
        return AlternateActionButton;
    case Platform::DialogButton::Action:
        break;
    }
    // Action, and any value outside the three cases, yields the action button.
    return ActionButton;
}
