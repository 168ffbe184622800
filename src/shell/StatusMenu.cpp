#include "shell/StatusMenu.h"

MyStatusItem::MyStatusItem() = default;
MyStatusItem::~MyStatusItem() = default;
void MyStatusItem::Close() {}

void buildStatusMenu() {}
