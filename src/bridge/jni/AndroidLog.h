#pragma once

// Stands in for the Android log: writes "<tag>: <text>" to the engine's log.
void androidLogPrint(const char* tag, const char* format, ...) __attribute__((format(printf, 2, 3)));
