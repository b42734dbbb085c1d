#pragma once

#include "engine/Prelude.h"

// The rows of the manifest database, which the asset server publishes and the patcher installs.

ENUM(aPlatform, Standalone, Android, iPhone, Windows, WebGL, PS4);
ENUM(aBuildType, Normal, Compress, Bnudle, Scenes);
ENUM(aFileState, Initialize, Normal, Add, Modify, Delete);
/// Whether the patcher downloads every bundle, or each is fetched when it is first used.
ENUM(aMode, Normal, Streaming);

constexpr aPlatform kMainPlatform = aPlatform::Android;

/// One platform's published content.
struct aVersion {
    int16_t Id = 0;
    /// The bundle that holds the dependency manifest; `Size` and `Crc32` are its.
    std::string Name;
    aPlatform Platform{};
    int32_t Version = 0;
    /// The oldest version from which patch archives lead here.
    int32_t MiniVersion = 0;
    /// The oldest client that may use it.
    std::string AppVersion;
    int32_t Size = 0;
    int32_t Crc32 = 0;

    RECORD(aVersion, FIELDS(Id, Name, Platform, Version, MiniVersion, AppVersion, Size, Crc32));
};

/// One asset, from the table aSource. The assets of one bundle share its UUID, sizes and checksum.
struct aFile {
    int32_t Id = 0;
    int16_t VersionId = 0;
    int16_t GroupId = 0;
    /// In which the row last changed.
    int32_t Version = 0;
    aBuildType BuildType{};
    /// In lower case, with its extension.
    std::string FileName;
    std::string UUID;
    /// Of the download.
    int32_t PackedSize = 0;
    int32_t Size = 0;
    int32_t Crc32 = 0;
    aFileState State{};

    RECORD(aFile, FIELDS(Id, VersionId, GroupId, Version, BuildType, FileName, UUID, PackedSize, Size, Crc32, State));
};

struct aCache : aFile {
    /// Whether the bundle can be opened without a download.
    bool Result = false;

    DERIVED_RECORD(aCache, aFile, FIELDS(Result));
};

/// A tar archive of bundles, from aPatch or aPackage.
struct aData {
    int32_t Id = 0;
    int16_t VersionId = 0;
    int32_t Version = 0;
    std::string FileName;
    int32_t Size = 0;

    RECORD(aData, FIELDS(Id, VersionId, Version, FileName, Size));
};

struct aGroup {
    int16_t Id = 0;
    std::string Name;
    bool SubFolder = false;
    bool Dependence = false;
    bool SetupInclude = false;
    aBuildType BuildType{};
    std::string Source;
    std::string Target;
    std::string Include;
    std::string Exclude;
    std::string IncludeDependence;
    std::string ExcludeDependence;

    RECORD(aGroup, FIELDS(Id, Name, SubFolder, Dependence, SetupInclude, BuildType, Source, Target, Include, Exclude,
                          IncludeDependence, ExcludeDependence));
};
