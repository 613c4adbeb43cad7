/*
 * Builds a minimal model in memory and writes it as a folder of two files, a moc3 and the settings
 * that name it, inside a temporary directory that lives as long as the object.
 */
#include "legacy_id_model.h"

#include <model_folder_kit/folder_writer.h>
#include <model_folder_kit/settings_file.h>

#include <stdexcept>

namespace QmlTypesTest {
namespace {

Moc3Writer::Model legacyModel()
{
    Moc3Writer::Model model;
    model.parameters = {{"PARAM_ANGLE_X", -30, 30, 0}, {"PARAM_EYE_L_OPEN", 0, 1, 1}};
    Moc3Writer::Part body;
    body.id = "PARTS_01_BODY";
    body.drawOrders = {500};
    model.parts = {body};
    model.drawOrderGroups = {Moc3Writer::DrawOrderGroup{}};
    return model;
}

} // namespace

LegacyIdModelFolder::LegacyIdModelFolder()
{
    ModelFolderKit::SettingsFile settings;
    // The settings find the moc by this name, so it must match the one given to mocFile below.
    settings.moc = "legacy.moc3";
    const QString problem = ModelFolderKit::replaceFolder(
        m_root.filePath(QStringLiteral("legacy")),
        {ModelFolderKit::mocFile("legacy.moc3", legacyModel()),
         ModelFolderKit::textFile("legacy.model3.json", ModelFolderKit::settingsFileText(settings))});
    // An empty text means the folder was written; any other text is the reason it was not.
    if (!problem.isEmpty())
        throw std::runtime_error(problem.toStdString());
}

QString LegacyIdModelFolder::settingsPath() const
{
    return m_root.filePath(QStringLiteral("legacy/legacy.model3.json"));
}

} // namespace QmlTypesTest
