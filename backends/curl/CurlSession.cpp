/*
 * Runs the added transfers on one libcurl multi handle and keeps each result until its transfer is
 * removed.
 */
#include "backends/curl/CurlSession.h"

#include <stdexcept>

namespace Vantel {

CurlSession::CurlSession() {
    if (curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK) _multi = curl_multi_init();
    if (!_multi) throw std::runtime_error("libcurl could not be started");
}

CurlSession::~CurlSession() {
    curl_multi_cleanup(_multi);
    curl_global_cleanup();
}

void CurlSession::Add(CURL* transfer) {
    // A transfer that could not be added counts as ended, so its next Poll reports the failure.
    if (curl_multi_add_handle(_multi, transfer) != CURLM_OK) _ended[transfer] = CURLE_FAILED_INIT;
}

void CurlSession::Remove(CURL* transfer) {
    curl_multi_remove_handle(_multi, transfer);
    // A later handle may get the same address and must not inherit this result.
    _ended.erase(transfer);
}

std::optional<CURLcode> CurlSession::Poll(CURL* transfer) {
    int count = 0;
    if (curl_multi_perform(_multi, &count) != CURLM_OK) return CURLE_RECV_ERROR;
    // Messages may concern other transfers; reading removes them from libcurl, so they are kept
    // for those transfers' own polls.
    while (const CURLMsg* message = curl_multi_info_read(_multi, &count)) {
        if (message->msg == CURLMSG_DONE) _ended[message->easy_handle] = message->data.result;
    }
    const auto found = _ended.find(transfer);
    return found == _ended.end() ? std::nullopt : std::optional(found->second);
}

} // namespace Vantel
