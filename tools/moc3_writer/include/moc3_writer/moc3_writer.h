#pragma once

// Writes a moc3 file from a Model description (moc3_writer/model.h).
//
//     Moc3Writer::Model model;
//     model.parameters.push_back({"Angle", -30, 30, 0});
//     Moc3Writer::Part part;
//     part.id = "Body";
//     part.bindings = {{"Angle", {-30, 0, 30}}};
//     part.drawOrders = {500, 500, 500};
//     model.parts.push_back(part);
//     Moc3Writer::AlignedBuffer file(Moc3Writer::writeMoc3(model));
//
// The writer derives every count, begin index, binding and binding list from the
// description. It refuses a description it cannot write consistently by throwing
// std::invalid_argument, whose message names the object and the problem: keyform
// counts that do not match the bindings, unknown or repeated parameter ids, empty or
// unordered keys, indices out of range (parents must come before their children), ids
// longer than 63 characters, and versions outside 0 to 3. It does not check what only
// the evaluation gives meaning to, such as draw orders inside their group's range.

#include "moc3_writer/model.h"

#include <cstdint>
#include <vector>

namespace Moc3Writer {

using FileBytes = std::vector<std::uint8_t>;

// The whole file; its size is a multiple of 64.
FileBytes writeMoc3(const Model& model);

} // namespace Moc3Writer
