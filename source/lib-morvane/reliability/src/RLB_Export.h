#pragma once
// Marks the library's interface. The library is built with hidden visibility, so
// anything without this mark stays private to libreliability.so.

#define RELIABILITY_EXPORT __attribute__((visibility("default")))
