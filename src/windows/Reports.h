#pragma once

// The printed reports of the reminder list. Each builds its text from the Control Panel's rows
// into alertText and reportArea, then prints reportArea through the print dialog, or says that
// there is nothing to print when the list is empty.
void printToday();
void printFuture();
void printBirthdays();
