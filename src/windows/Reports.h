#pragma once

// The printed reports of the reminder list. Each builds its text from the Control Panel's rows
// into alertText and EditField2, then prints EditField2 through the print dialog, or says that
// there is nothing to print when the list is empty.
void printToday();
void printFuture();
void printBirthdays();
