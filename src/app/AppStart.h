#pragma once
// Counts starts (each return to the foreground is one) and the whole days
// since the previous one, in the settings store, and reports both.

void recordAppStart();
