// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// One node of the language reference: a text, its image index in the reference image list and
// the image shown while it is selected.
struct ReferenceNode {
    QString text;
    int image = 0;
    int selectedImage = 0;
    QList<ReferenceNode> children;

    bool operator==(const ReferenceNode &) const = default;
};

using ReferenceTree = QList<ReferenceNode>;

// Number of images in the reference image list; valid indices are 0 .. count - 1.
constexpr int kReferenceImageCount = 19;

struct ReferenceParseResult {
    ReferenceTree roots;
    QString error;      // empty on success
    int errorLine = 0;  // 1-based line of the fault
};

// Reads the indented catalogue format (see reference.txt). A damaged text yields an error and
// no roots, never a partial tree.
ReferenceParseResult ParseReferenceCatalogue(const QString &source);

// The built-in catalogue, parsed once from the compiled-in resource.
const ReferenceTree &ReferenceCatalogue();

// The node reached by following texts from the roots, or nullptr.
const ReferenceNode *FindReferenceNode(const ReferenceTree &roots, const QStringList &path);
