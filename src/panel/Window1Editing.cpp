#include "panel/Window1.h"

void Window1::RAdd_Action() {}
void Window1::RUpdate_Action() {}
void Window1::RDelete_Action() {}
void Window1::B1Day_Action() {}
void Window1::B1Wk_Action() {}
void Window1::B1Mon_Action() {}
void Window1::delayBy(int) {}
