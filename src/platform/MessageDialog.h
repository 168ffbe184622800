#pragma once

#include <QString>

// A question with up to three buttons: the default action, cancel and an alternate action.
struct MessageDialog {
    enum class Button { Action, Cancel, Alternate };
    enum class Icon { Note, Caution, Stop, Question };
    QString title;
    QString message;
    QString explanation;
    Icon icon = Icon::Note;
    QString actionCaption;  // empty: the standard "OK"
    bool cancelVisible = false;
    QString cancelCaption;  // empty: the standard "Cancel"
    bool alternateVisible = false;
    QString alternateCaption;
};
