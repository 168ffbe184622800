#!/usr/bin/python3
"""What a screen reader is told of the Control Panel over AT-SPI, for the end-to-end tests: the
accessibility bus is the one org.a11y.Bus names on the session bus. Waits up to 20 seconds for
the window, then writes one line each, in the window's order:
    field NAME      a text field or text area and the name it is read by
    column NAME     a column of the list as the table describes it
    header NAME     the list's header cell of that column
"""
import sys
import time

import pyatspi

PANEL = "Tickora Control Panel"


def control_panel():
    for app in pyatspi.Registry.getDesktop(0):
        if app is None:
            continue
        for window in app:
            if window is None or window.getRole() != pyatspi.ROLE_FRAME:
                continue
            if window.name == PANEL:
                return window
    return None


def tell(obj):
    role = obj.getRole()
    if role == pyatspi.ROLE_TEXT:
        print("field", obj.name)
    elif role == pyatspi.ROLE_TABLE:
        table = obj.queryTable()
        for column in range(table.nColumns):
            print("column", table.getColumnDescription(column))
        # The heading row comes first among the cells; one row of cells follows it at least.
        for index in range(min(obj.childCount, table.nColumns + 2)):
            cell = obj.getChildAtIndex(index)
            if cell.getRole() == pyatspi.ROLE_TABLE_COLUMN_HEADER:
                print("header", cell.name)
        return
    for child in obj:
        tell(child)


deadline = time.monotonic() + 20
panel = control_panel()
while panel is None:
    if time.monotonic() > deadline:
        sys.exit("no " + PANEL + " over AT-SPI")
    time.sleep(0.2)
    panel = control_panel()
tell(panel)
