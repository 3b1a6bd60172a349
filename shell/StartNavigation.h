#pragma once
// What the start screen's large buttons check and prepare before the assignment editor and the
// work screen open. Refusals are told to the user; the screens themselves are opened by the form.

class IUserDialogs;
class TSchoolData;

// Refuses (with a message) without teachers, subjects or classes; otherwise removes stale
// requirement lines. True when the assignment editor may open.
bool PrepareAssignments(TSchoolData& data, IUserDialogs& dialogs);

// Refuses (with a message) without teachers, subjects or requirement lines; otherwise orders the
// requirement lines by subject and recomputes the teacher loads. True when the work screen may
// open.
bool PrepareWork(TSchoolData& data, IUserDialogs& dialogs);

// Deletes the requirement lines (team-teaching lines excepted) that name no listed subject
// followed by a tab.
void RemoveStaleRequirementLines(TSchoolData& data);
