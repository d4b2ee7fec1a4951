/*
 * Sends one mail by SMTP and blocks until the relay has taken it or the attempt has failed. Send
 * builds the body and attachments as MIME parts, adds headers and the envelope, and runs a
 * transfer that must use TLS. A refused option, a failed transfer and a stop request all end in an
 * exception.
 */
#include "backends/curl/CurlMailClient.h"

#include <algorithm>
#include <memory>

#include <curl/curl.h>
#include <fmt/core.h>

#include "engine/runtime/Base64.h"
#include "engine/runtime/Characters.h"

namespace Vantel {
namespace {

// Bounds the whole send, attachments included, not each step.
constexpr long TimeoutSeconds = 100;

using List = std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)>;
using Mime = std::unique_ptr<curl_mime, decltype(&curl_mime_free)>;

List MakeList(std::initializer_list<std::string> lines) {
    List list{nullptr, &curl_slist_free_all};
    for (const std::string& line : lines) list.reset(curl_slist_append(list.release(), line.c_str()));
    return list;
}

/// A header holds only short lines of ASCII; other text goes as encoded words, each of whole characters.
std::string HeaderText(const std::string& text) {
    // 39 bytes become 52 characters of Base64, and the 12 around them make 64, within the 75 that
    // an encoded word may have.
    constexpr std::size_t WordSize = 39;
    constexpr std::size_t LongestPlainText = 900;
    // A line break is not plain, so it gets encoded and cannot end the header early.
    const bool plain = std::ranges::all_of(text, [](char byte) { return byte >= ' ' && byte <= '~'; });
    if (plain && text.size() <= LongestPlainText) return text;

    std::vector<std::string> words(1);
    for (const std::string_view character : Characters::Of(text)) {
        // With characters of 2 bytes, a word closes at 19 of them, 38 bytes, as another would make
        // 40.
        if (words.back().size() + character.size() > WordSize) words.emplace_back();
        words.back() += character;
    }
    std::string encoded;
    for (const std::string& word : words)
        encoded += fmt::format("{}=?UTF-8?B?{}?=", encoded.empty() ? "" : "\r\n ", ToBase64(AsBytes(word)));
    return encoded;
}

// libcurl copies the content, so it need not outlive the call. The part belongs to `mime`; it is
// returned so that an attachment can be given its file name.
curl_mimepart* AddPart(const Mime& mime, const std::string& mediaType, ByteView content) {
    curl_mimepart* part = curl_mime_addpart(mime.get());
    curl_mime_data(part, AsText(content).data(), content.size());
    curl_mime_type(part, mediaType.c_str());
    curl_mime_encoder(part, "base64");
    return part;
}

// libcurl calls this during the transfer, provided that CURLOPT_NOPROGRESS is 0, and a result
// other than 0 aborts it.
int AbortIfStopped(void* stop, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    return static_cast<const std::stop_token*>(stop)->stop_requested();
}

} // namespace

void CurlMailClient::Send(const MailRelay& relay, const std::string& password, const Mail& mail, std::stop_token stop) {
    const std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> handle{curl_easy_init(), &curl_easy_cleanup};
    if (!handle) throw std::runtime_error("libcurl could not make a transfer");
    const auto set = [&](CURLoption option, auto value) {
        if (curl_easy_setopt(handle.get(), option, value) != CURLE_OK)
            throw std::runtime_error("libcurl refused an option");
    };

    // libcurl keeps pointers to the parts and to both lists below, so they must last until
    // curl_easy_perform returns.
    const Mime parts{curl_mime_init(handle.get()), &curl_mime_free};
    AddPart(parts, "text/plain; charset=UTF-8", AsBytes(mail.body));
    for (const auto& [name, mediaType, content] : mail.attachments)
        curl_mime_filename(AddPart(parts, mediaType, content), name.c_str());
    const List headers =
        MakeList({"From: " + mail.sender, "To: " + mail.recipient, "Subject: " + HeaderText(mail.subject)});
    // The envelope decides where the mail is delivered; the To header is just shown to the reader.
    const List recipients = MakeList({mail.recipient});

    set(CURLOPT_URL, fmt::format("smtp://{}:{}", relay.host, relay.port).c_str());
    set(CURLOPT_USE_SSL, static_cast<long>(CURLUSESSL_ALL));
    if (!relay.trustedCertificate.empty()) set(CURLOPT_CAINFO, relay.trustedCertificate.c_str());
    set(CURLOPT_USERNAME, mail.sender.c_str());
    set(CURLOPT_PASSWORD, password.c_str());
    set(CURLOPT_MAIL_FROM, mail.sender.c_str());
    set(CURLOPT_MAIL_RCPT, recipients.get());
    set(CURLOPT_HTTPHEADER, headers.get());
    set(CURLOPT_MIMEPOST, parts.get());
    set(CURLOPT_TIMEOUT, TimeoutSeconds);
    set(CURLOPT_NOSIGNAL, 1L);
    set(CURLOPT_NOPROGRESS, 0L);
    set(CURLOPT_XFERINFOFUNCTION, &AbortIfStopped);
    set(CURLOPT_XFERINFODATA, &stop);

    const CURLcode result = curl_easy_perform(handle.get());
    if (result != CURLE_OK) throw std::runtime_error(curl_easy_strerror(result));
}

} // namespace Vantel
