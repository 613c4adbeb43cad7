#pragma once

// Settings texts shared by the tests of the settings reader and of the record.

#include <string>

namespace SettingTest {

// A settings file whose FileReferences hold `references` after a moc.
inline std::string withReferences(const std::string& references)
{
    return R"({"FileReferences": {"Moc": "avatar.moc3")" + (references.empty() ? "" : ", " + references) + "}}";
}

// A settings file with a moc and `members` at the top level.
inline std::string withRootMembers(const std::string& members)
{
    return R"({"FileReferences": {"Moc": "avatar.moc3"}, )" + members + "}";
}

// A settings file with one motion group "Idle" holding `motions`.
inline std::string withIdleMotions(const std::string& motions)
{
    return withReferences(R"("Motions": {"Idle": [)" + motions + "]}");
}

// Every key the record reads, with the motion groups out of alphabetical order.
inline const char* const CompleteFile = R"({
    "Version": 3,
    "FileReferences": {
        "Moc": "avatar.moc3",
        "Textures": ["avatar.1024/texture_00.png", "avatar.1024/texture_01.png"],
        "Physics": "avatar.physics3.json",
        "Pose": "avatar.pose3.json",
        "UserData": "avatar.userdata3.json",
        "DisplayInfo": "avatar.cdi3.json",
        "Expressions": [
            {"Name": "smile", "File": "expressions/smile.exp3.json"},
            {"Name": "angry", "File": "expressions/angry.exp3.json"}
        ],
        "Motions": {
            "TapBody": [{"File": "motions/tap.motion3.json", "Sound": "sounds/tap.wav", "FadeInTime": 0.25}],
            "Idle": [
                {"File": "motions/idle_0.motion3.json", "FadeInTime": 0.5, "FadeOutTime": 1.5},
                {"File": "motions/idle_1.motion3.json"}
            ]
        }
    },
    "HitAreas": [{"Id": "HitAreaHead", "Name": "Head"}, {"Id": "HitAreaBody", "Name": "Body"}]
})";

} // namespace SettingTest
