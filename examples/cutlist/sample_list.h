// The small bookcase the program starts with, and the README's picture
// shows.
#pragma once

class TfrmCutList;

// Adds the bookcase's pieces to form and forgets them as steps to undo: the
// list the user starts from has nothing to undo and nothing unsaved.
void AddSampleBookcase(TfrmCutList& form);
