#pragma once
// The "new" marks of the cat and goods menus: the first locked cat the
// balance can pay for, cat 0 while it is still at level 1 (the tutorial), and
// the next goods in line when it is affordable.

void checkNewIcon();
bool isExistNewCat();
bool isExistNewGoods();
