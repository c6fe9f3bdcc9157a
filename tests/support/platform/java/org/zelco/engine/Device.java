package org.zelco.engine;

public class Device {
    static String getCountryCode() { return "VNM"; }
    static String getLanguageCode() { return "v"; }
}
