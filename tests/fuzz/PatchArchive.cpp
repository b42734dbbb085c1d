/*
 * Reads the input as a tar archive and aborts when an entry's place would lie outside the library
 * folder.
 */
#include "core/assets/ArchiveReader.h"
#include "fuzz/FuzzTarget.h"
#include "patch/manifest/PatchLayout.h"
#include "support/TempFolder.h"

FUZZ_TARGET(PatchArchive) {
    static const TempFolder folder;
    try {
        ArchiveReader archive(folder.Write("archive", input), ArchiveReader::Format::Tar);
        while (const std::optional<std::string> name = archive.NextFile()) {
            // Normalising resolves the dots: library/../x would become x, whose first part is not
            // library.
            const auto place = std::filesystem::path("library/" + BundleNames::InLibrary(*name)).lexically_normal();
            if (*place.begin() != "library")
                std::abort();
            archive.ExtractTo(folder / "entry");
        }
    } catch (const std::exception&) {
        return;
    }
}
