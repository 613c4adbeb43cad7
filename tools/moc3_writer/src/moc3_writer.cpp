/*
 * Checks the model before encoding it, because the encoder uses indices and counts unchecked.
 */
#include "moc3_writer/moc3_writer.h"

#include "file_layout.h"
#include "model_check.h"
#include "model_encoder.h"

namespace Moc3Writer {

FileBytes writeMoc3(const Model& model)
{
    checkModel(model);
    return layOutFile(encodeModel(model), model.format, model.canvas);
}

} // namespace Moc3Writer
