/*
 * Brings the table archive on disk up to date with the server and tells the listeners how it went.
 * A HEAD request decides whether the local file is still current. If it is not, the player
 * confirms the size, the new archive is downloaded beside the old one, checked on another thread
 * and renamed into place. The steps share one TableDownload, in which an empty `msg` means that
 * there was no error so far, and `contentLength` passes from the HEAD to the popup and to the
 * download limit.
 */
#include "core/GameUtils.h"
#include "core/assets/AssetBundleCommon.h"
#include "core/assets/DownloadLimits.h"
#include "engine/base/events/PendingWork.h"
#include "engine/os/files/Checksums.h"
#include "engine/os/files/Files.h"
#include "engine/os/files/Prefs.h"
#include "engine/os/net/Http.h"
#include "tables/TableHelper.h"
#include "tables/archive/TableArchive.h"
#include "ui/popups/MessageBox.h"

#include <future>

namespace {

// A missing header and an empty one look the same to the callers.
std::string HeaderText(const HttpRequest& request, std::string_view name) {
    return request.Header(name).value_or("");
}

/// What tells one edition of the archive from another.
std::string Validators(const HttpRequest& request) {
    return HeaderText(request, "Last-Modified") + HeaderText(request, "ETag") + HeaderText(request, "Content-Length");
}

/// The MD5 in a tag of the form `"<md5>:<anything>"`.
std::optional<std::string> Md5InTag(std::string_view entityTag) {
    constexpr size_t kMd5Digits = 32;
    // With colons for quotes, the tag "abc:7" becomes :abc:7: and splits into four parts, the
    // digits second. A tag without a colon inside gives three parts and is refused.
    const std::string text = Strings::Replace(entityTag, "\"", ":");
    const std::vector<std::string_view> parts = Strings::Split(text, ':');
    if (parts.size() != 4 || parts[1].size() != kMd5Digits)
        return std::nullopt;
    return Strings::ToUpper(parts[1]);
}

/// What the player agreed to download: no more than the HEAD announced, and never more than the limit.
int64_t AllowedBytes(std::string_view contentLength) {
    const std::optional<int64_t> announced = Strings::Parse<int64_t>(contentLength);
    return announced && *announced >= 0 ? std::min(*announced, DownloadLimits::kTableArchive)
                                        : DownloadLimits::kTableArchive;
}

std::string SizeText(std::string_view contentLength) {
    if (Strings::Trim(contentLength).empty())
        return {};
    return GameUtils::GetUnitNumber(Strings::Parse<int32_t>(contentLength).value_or(0)) + "B";
}

/// Moves a downloaded archive into place if it is sound, and discards it otherwise. Gives what went wrong.
std::optional<std::string> Install(const std::string& download, const std::string& destination) {
    std::error_code error;
    // A file that cannot be read becomes empty bytes, which hold no entries and so count as
    // damaged.
    const bool intact = TableArchive(Files::Read(download).value_or("")).IsIntact();
    if (intact)
        std::filesystem::rename(download, destination, error);
    if (intact && !error)
        return std::nullopt;
    // Has to be built before the removal below, which overwrites `error`.
    const std::string problem = intact ? error.message() : "the archive is damaged";
    std::filesystem::remove(download, error);
    return problem;
}

struct TableDownload {
    Task Run() {
        co_await CheckHeaders();
        if (!msg.empty()) {
            progress(msg, 0);
            Fail();
        } else if (!modified) {
            result(true, "pass");
        } else {
            co_await AwaitConfirmation();
            co_await Fetch();
        }
    }

    Task CheckHeaders() {
        // A space, because the table manager's listener takes an empty text for a running
        // download.
        progress(" ", 0);
        const HttpRequest head({.method = HttpMethod::Head, .url = url});
        co_await head;
        if (!head.Succeeded()) {
            msg = Format("head error: \n{0}\n error message : {1}", ToString(head.Result()), head.Error());
        } else if (!Strings::Contains(HeaderText(head, "Content-Type"), "zip")) {
            // A successful answer can still carry something else, such as a web page, which must
            // not pass for the archive.
            msg = "head error: attachment";
        } else {
            contentLength = HeaderText(head, "Content-Length");
            modified = IsModified(head);
        }
    }

    bool IsModified(const HttpRequest& head) const {
        std::error_code ignored;
        if (!std::filesystem::exists(file, ignored) || Validators(head) != Prefs::GetString(prefsKey))
            return true;
        // Comes last because it reads the whole file. It finds a local file that has changed
        // although the stored validators still match. Without an MD5 in the tag, matching
        // validators are enough.
        const std::optional<std::string> md5 = Md5InTag(HeaderText(head, "ETag"));
        return md5 && md5 != Md5HexOfFile(file);
    }

    // The callback ignores its argument, so any answer from the popup ends the wait and the
    // download follows.
    Task AwaitConfirmation() const {
        // The popup may outlive this task.
        const auto confirmed = std::make_shared<bool>(false);
        MessageBox::Set(
            {.title = TableHelper::GetLocalization("UI_message_1"),
             .message = Format(TableHelper::GetLocalization("SYS_error_message_0018"), SizeText(contentLength)),
             .callback = [confirmed](bool) { *confirmed = true; }});
        while (!*confirmed)
            co_await NextFrame();
    }

    Task Fetch() {
        // The archive in use stays untouched under its own name until Install() has checked the
        // new one.
        const std::string download = file + ".download";
        // A start that was killed in its download leaves the part it had.
        Files::RemoveDeadDrafts(download);
        const HttpRequest get({.url = url, .downloadTo = download, .maxBytes = AllowedBytes(contentLength)});
        while (!get.IsDone()) {
            progress("", get.Progress());
            co_await NextFrame();
        }
        if (!get.Succeeded()) {
            FailTransfer(get.Result(), get.Error());
            co_return;
        }

        // Checking unpacks everything once, which would stall the screen.
        const PendingWork checking;
        // The launch policy is needed: a deferred task would never become `ready`, and the loop
        // below would not end.
        auto installed = std::async(std::launch::async, Install, download, file);
        while (installed.wait_for(std::chrono::seconds(0)) != std::future_status::ready)
            co_await NextFrame();
        if (const std::optional<std::string> problem = installed.get()) {
            FailTransfer(HttpResult::DataProcessingError, *problem);
            co_return;
        }

        result(true, "done");
        // Taken from the GET, so that they describe the archive that was installed even if the
        // server changed it after the HEAD. They are stored only after the rename, so a failed
        // download cannot leave validators for an archive that is not there.
        Prefs::SetString(prefsKey, Validators(get));
        Prefs::Save();
        co_await NextFrame();
    }

    void FailTransfer(HttpResult kind, std::string_view error) {
        msg = Format("error: \n{0}\n message : {1}", ToString(kind), error);
        Fail();
    }

    void Fail() const {
        Log::Error(msg);
        result(false, msg);
    }

    std::string url;
    std::string file;
    std::string prefsKey;
    Callback<std::string, float> progress;
    Callback<bool, std::string> result;

    std::string contentLength;
    bool modified = false;
    /// The error, if there was one.
    std::string msg;
};

} // namespace

// The parameters are values because references could dangle once the coroutine is suspended.
// `download` lives in this frame and so outlasts the tasks that work on it.
Task AssetBundleCommon::DownloadAsyncTable(std::string url, std::string path, std::string fileName,
                                           Callback<std::string, float> progressListener,
                                           Callback<bool, std::string> resultListener, Callback<> doneListener) {
    TableDownload download{.url = url,
                           .file = path + "/" + fileName,
                           .prefsKey = fileName,
                           .progress = progressListener,
                           .result = resultListener};
    try {
        co_await download.Run();
    } catch (const std::exception& exception) {
        Log::Exception(exception);
    }
    // Reached after success, failure and a caught exception alike, so the caller can rely on it to
    // go on.
    doneListener();
}
