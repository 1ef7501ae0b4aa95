#pragma once

#include <QString>

// The file's lines (ended by CR LF, lone LF or lone CR) joined with CR LF after every line,
// the last included.
QString JoinLinesCrLf(const QString &raw);

// Reads the whole file by the rules of TextCodec::decode and JoinLinesCrLf. Returns false and
// sets *error to a clear Polish message naming the file when it cannot be read.
bool ReadTextFile(const QString &path, QString &text, QString *error = nullptr);

// Creates or replaces the file atomically with the text unchanged (no added line ends),
// encoded by TextCodec::encode. Returns false and sets *error when it cannot be written.
bool WriteTextFile(const QString &path, const QString &text, QString *error = nullptr);
