// Where the program's 8-bit text meets Qt: conversion through code page 1252.
#pragma once

#include <QString>

#include <string>
#include <string_view>

QString FromCp1252(std::string_view text);
std::string ToCp1252(const QString& text);
