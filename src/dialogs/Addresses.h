#pragma once

// The maker's addresses the About and licence windows show and open. No real site
// stands behind them: they lie under the domains reserved for examples.
namespace Addresses {
// The maker's web domain, shown as the About window's link and in the licence text.
inline constexpr char kMakerWebDomain[] = "tavrel.example.com";
// The maker's web site, at its root.
inline constexpr char kMakerWebSite[] = "https://tavrel.example.com/";
// The maker's support mailbox, at the web domain.
inline constexpr char kSupportEmail[] = "support@tavrel.example.com";
// The payment service's donation page and the maker's donation-button identifier.
inline constexpr char kDonationPage[] = "https://payments.example.net/donate/";
inline constexpr char kDonationQueryKey[] = "hosted_button_id";
inline constexpr char kDonationButtonId[] = "TAVRELBINGO12";
} // namespace Addresses
