package org.cinemacrew.host;

class BaseActivity {
    static void showInterstitialAd() { Calls.note("showInterstitialAd"); }
}
